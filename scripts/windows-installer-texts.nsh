; SPDX-License-Identifier: GPL-3.0-or-later
; The installer's own texts in each language Tonavik speaks; NSIS's language files have the rest.
; $1 is the installed version, or msiexec's error code.

LangString TonavikRuns ${LANG_ENGLISH} "Tonavik is running. Close Tonavik, then click OK to go on."
LangString NewerInstalled ${LANG_ENGLISH} "A newer version of Tonavik ($1) is already installed. Version ${VERSION} has not been installed."
LangString MsiNotRemoved ${LANG_ENGLISH} "The Tonavik installed from the MSI package could not be removed (error $1)."
LangString RestartToInstall ${LANG_ENGLISH} "Restart the computer to finish installing Tonavik: one of its files was in use."
LangString RestartToRemove ${LANG_ENGLISH} "Restart the computer to finish removing Tonavik: one of its files was in use."

LangString TonavikRuns ${LANG_DANISH} "Tonavik kører. Luk Tonavik, og klik derefter på OK for at fortsætte."
LangString NewerInstalled ${LANG_DANISH} "En nyere version af Tonavik ($1) er allerede installeret. Version ${VERSION} er ikke blevet installeret."
LangString MsiNotRemoved ${LANG_DANISH} "Den Tonavik, der er installeret med MSI-pakken, kunne ikke fjernes (fejl $1)."
LangString RestartToInstall ${LANG_DANISH} "Genstart computeren for at gøre installationen af Tonavik færdig: en af programmets filer var i brug."
LangString RestartToRemove ${LANG_DANISH} "Genstart computeren for at gøre fjernelsen af Tonavik færdig: en af programmets filer var i brug."

LangString TonavikRuns ${LANG_SWEDISH} "Tonavik körs. Stäng Tonavik och klicka sedan på OK för att fortsätta."
LangString NewerInstalled ${LANG_SWEDISH} "En nyare version av Tonavik ($1) är redan installerad. Version ${VERSION} har inte installerats."
LangString MsiNotRemoved ${LANG_SWEDISH} "Tonavik som installerats med MSI-paketet kunde inte tas bort (fel $1)."
LangString RestartToInstall ${LANG_SWEDISH} "Starta om datorn för att slutföra installationen av Tonavik: en av programmets filer användes."
LangString RestartToRemove ${LANG_SWEDISH} "Starta om datorn för att slutföra borttagningen av Tonavik: en av programmets filer användes."

LangString TonavikRuns ${LANG_NORWEGIAN} "Tonavik kjører. Lukk Tonavik, og klikk deretter på OK for å fortsette."
LangString NewerInstalled ${LANG_NORWEGIAN} "En nyere versjon av Tonavik ($1) er allerede installert. Versjon ${VERSION} er ikke blitt installert."
LangString MsiNotRemoved ${LANG_NORWEGIAN} "Tonavik som ble installert med MSI-pakken, kunne ikke fjernes (feil $1)."
LangString RestartToInstall ${LANG_NORWEGIAN} "Start datamaskinen på nytt for å fullføre installeringen av Tonavik: en av programmets filer var i bruk."
LangString RestartToRemove ${LANG_NORWEGIAN} "Start datamaskinen på nytt for å fullføre fjerningen av Tonavik: en av programmets filer var i bruk."

LangString TonavikRuns ${LANG_NORWEGIANNYNORSK} "Tonavik køyrer. Lukk Tonavik, og klikk deretter på OK for å halde fram."
LangString NewerInstalled ${LANG_NORWEGIANNYNORSK} "Ein nyare versjon av Tonavik ($1) er allereie installert. Versjon ${VERSION} er ikkje blitt installert."
LangString MsiNotRemoved ${LANG_NORWEGIANNYNORSK} "Tonavik som vart installert med MSI-pakken, kunne ikkje fjernast (feil $1)."
LangString RestartToInstall ${LANG_NORWEGIANNYNORSK} "Start datamaskina på nytt for å fullføre installeringa av Tonavik: ei av filene til programmet var i bruk."
LangString RestartToRemove ${LANG_NORWEGIANNYNORSK} "Start datamaskina på nytt for å fullføre fjerninga av Tonavik: ei av filene til programmet var i bruk."

LangString TonavikRuns ${LANG_GERMAN} "Tonavik läuft. Schließen Sie Tonavik, und klicken Sie dann auf OK, um fortzufahren."
LangString NewerInstalled ${LANG_GERMAN} "Eine neuere Version von Tonavik ($1) ist bereits installiert. Version ${VERSION} wurde nicht installiert."
LangString MsiNotRemoved ${LANG_GERMAN} "Das mit dem MSI-Paket installierte Tonavik konnte nicht entfernt werden (Fehler $1)."
LangString RestartToInstall ${LANG_GERMAN} "Starten Sie den Computer neu, um die Installation von Tonavik abzuschließen: Eine der Programmdateien wurde gerade verwendet."
LangString RestartToRemove ${LANG_GERMAN} "Starten Sie den Computer neu, um die Deinstallation von Tonavik abzuschließen: Eine der Programmdateien wurde gerade verwendet."

LangString TonavikRuns ${LANG_FINNISH} "Tonavik on käynnissä. Sulje Tonavik ja jatka sitten valitsemalla OK."
LangString NewerInstalled ${LANG_FINNISH} "Tonavikin uudempi versio ($1) on jo asennettu. Versiota ${VERSION} ei asennettu."
LangString MsiNotRemoved ${LANG_FINNISH} "MSI-paketilla asennettua Tonavikia ei voitu poistaa (virhe $1)."
LangString RestartToInstall ${LANG_FINNISH} "Käynnistä tietokone uudelleen, niin Tonavikin asennus valmistuu: jokin sen tiedostoista oli käytössä."
LangString RestartToRemove ${LANG_FINNISH} "Käynnistä tietokone uudelleen, niin Tonavikin poisto valmistuu: jokin sen tiedostoista oli käytössä."

LangString TonavikRuns ${LANG_ICELANDIC} "Tonavik er í gangi. Lokaðu Tonavik og smelltu síðan á OK til að halda áfram."
LangString NewerInstalled ${LANG_ICELANDIC} "Nýrri útgáfa af Tonavik ($1) er þegar uppsett. Útgáfa ${VERSION} var ekki sett upp."
LangString MsiNotRemoved ${LANG_ICELANDIC} "Ekki tókst að fjarlægja Tonavik sem var sett upp með MSI-pakkanum (villa $1)."
LangString RestartToInstall ${LANG_ICELANDIC} "Endurræstu tölvuna til að ljúka uppsetningu Tonavik: ein af skrám forritsins var í notkun."
LangString RestartToRemove ${LANG_ICELANDIC} "Endurræstu tölvuna til að ljúka við að fjarlægja Tonavik: ein af skrám forritsins var í notkun."
