# SPDX-License-Identifier: GPL-3.0-or-later
# Included by Qt's configure (CMAKE_PROJECT_INCLUDE) where the Windows and browser builds make their
# Qt, to shorten that first build on a small machine. Everything Qt has an option for is set through
# that option (qt-small.sh); this file changes only the two things Qt has none for, once every target
# exists. Each depends on a name in Qt 6.8's own build, and a later Qt may need it looked at again:
# - Gui and the bundled HarfBuzz compile as a few large files, as the rest of Qt does under
#   QT_UNITY_BUILD: src/gui/CMakeLists.txt turns the unity build off for Gui on Windows and Unix
#   by hand ("X11 define clashes/Windows oddities"), and Qt's third-party libraries are never in it.
#   Gui's Windows files, which do clash with each other, stay files of their own;
# - HarfBuzz's font subsetting (hb-subset*.cc) is left out: only Qt's PDF writer uses it, and
#   FEATURE_pdf is off, but no feature of Qt's removes those files.
if(NOT COMMAND tonavik_small_qt)
    function(tonavik_small_qt)
        foreach(target Gui BundledHarfbuzz)
            if(TARGET ${target})
                set_property(TARGET ${target} PROPERTY UNITY_BUILD ON)
            endif()
        endforeach()
        if(TARGET Gui AND WIN32)
            get_target_property(sources Gui SOURCES)
            get_target_property(folder Gui SOURCE_DIR)
            list(FILTER sources INCLUDE REGEX "(windows/|_win\\.|d3d|D3D12).*\\.cpp$")
            list(TRANSFORM sources PREPEND "${folder}/")
            set_source_files_properties(${sources} TARGET_DIRECTORY Gui
                                        PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
        endif()
        if(TARGET BundledHarfbuzz)
            get_target_property(sources BundledHarfbuzz SOURCES)
            list(FILTER sources EXCLUDE REGEX "/hb-subset[^/]*\\.cc$")
            set_property(TARGET BundledHarfbuzz PROPERTY SOURCES ${sources})
        endif()
    endfunction()
    cmake_language(DEFER DIRECTORY "${CMAKE_SOURCE_DIR}" CALL tonavik_small_qt)
endif()
