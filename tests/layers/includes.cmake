# SPDX-License-Identifier: GPL-3.0-or-later
# Includes run one way between the layers' folders: app -> window -> platform -> core. A file includes
# from its own folder and from the folders after it in that order, never from one before it, and names
# every file of the tree from src/ so that no "../" can step around the rule.
# Run as: cmake -DSOURCE_DIR=<tree> -P includes.cmake
set(layers core platform window app)
set(faults "")
foreach(rank RANGE 3)
    list(GET layers ${rank} layer)
    file(GLOB_RECURSE files "${SOURCE_DIR}/src/${layer}/*.h" "${SOURCE_DIR}/src/${layer}/*.cpp")
    foreach(file IN LISTS files)
        file(RELATIVE_PATH name "${SOURCE_DIR}" "${file}")
        file(STRINGS "${file}" lines REGEX "^[ \t]*#[ \t]*include")
        foreach(line IN LISTS lines)
            if(line MATCHES "[\"<]\\.\\./")
                string(APPEND faults "\n  ${name}: ${line} (steps out of its folder)")
            elseif(line MATCHES "[\"<](core|platform|window|app)/")
                list(FIND layers "${CMAKE_MATCH_1}" included)
                if(included GREATER rank)
                    string(APPEND faults "\n  ${name}: ${line} (${layer} must not include from ${CMAKE_MATCH_1})")
                endif()
            endif()
        endforeach()
    endforeach()
endforeach()
if(faults)
    message(FATAL_ERROR "Includes against the layers' order app -> window -> platform -> core:${faults}")
endif()
