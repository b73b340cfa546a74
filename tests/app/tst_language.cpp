// SPDX-License-Identifier: GPL-3.0-or-later
// Which language the program speaks, and that it speaks all of it.
#include <QAccessible>
#include <QApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QProcess>
#include <QTest>

#include "app/application.h"
#include "app/language.h"
#include "platform/system.h"
#include "support/form_fixture.h"
#include "support/language.h"
#include "support/named_controls.h"
#include "support/translation_file.h"

namespace {

// Everything a pupil reads or hears from one control, named so that a failure says where.
QStringList textsOf(const QString& name, QWidget* w)
{
    // Each entry reads name.what=text, for example "Streng1.text=1000". everyTextIsTranslated cuts
    // at the first '=' to get the bare text back, so a control name must hold no '='.
    QStringList texts;
    // Empty texts leave no entry, so a text that is set in one language and empty in another
    // changes the length of the list, which everyTextIsTranslated compares first.
    auto add = [&](const char* what, const QString& text) {
        if (!text.isEmpty())
            texts << name + QLatin1Char('.') + QLatin1String(what) + QLatin1Char('=') + text;
    };
    // The casts form one chain, so a control gives at most one "text" entry. A control of another
    // class still gives its tool tip and its accessible texts below.
    if (auto* b = qobject_cast<QAbstractButton*>(w))
        add("text", b->text());
    else if (auto* l = qobject_cast<QLabel*>(w))
        add("text", l->text());
    else if (auto* e = qobject_cast<QLineEdit*>(w))
        add("text", e->text());
    else if (auto* m = qobject_cast<QPlainTextEdit*>(w))
        add("text", m->toPlainText());
    add("toolTip", w->toolTip());
    // The interface belongs to Qt's accessibility cache and is not deleted here. It is null for a
    // widget that Qt has no interface for, and then only the entries above are kept.
    if (QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w)) {
        add("name", a->text(QAccessible::Name));
        add("description", a->text(QAccessible::Description));
    }
    return texts;
}

// The window's texts after the handlers that change them have run, and the messages on the way.
QStringList windowTexts(const QString& language)
{
    // The language is set before the form is built, so that the texts the form makes while it is
    // constructed are already in it.
    UseLanguage(language);
    FormFixture f;
    f.startLesson();
    QStringList texts;
    f->streng2Click();
    // Both entries, length and frequency, write their prompt into this one label. It is read after
    // each of the two clicks, because the second prompt replaces the first.
    texts << f->NyFrekStrengTekst->text();
    // Two lengths go in one after the other: 2000, twice the 1000 mm of a whole string, and 500,
    // half of it. What the handlers report about them gathers in f.messages; 1 and 300 do the same
    // for the frequency below.
    f->NyStrengFelt->setText(QStringLiteral("2000"));
    f->StrengLukClick();
    f->NyStrengFelt->setText(QStringLiteral("500"));
    f->StrengLukClick();
    f->frek2Click();
    texts << f->NyFrekStrengTekst->text();
    f->NyFrekFelt->setText(QStringLiteral("1"));
    f->FrekLukClick();
    f->NyFrekFelt->setText(QStringLiteral("300"));
    f->FrekLukClick();
    f->frek1Click();
    texts << f.messages;
    // Two of these lists are later compared entry by entry, so the controls must come in the same
    // order whatever the language is.
    for (const auto& [name, w] : NamedControls(f.form()))
        texts << textsOf(name, w);
    texts << textsOf(QStringLiteral("Form1"), &f.form());
    return texts;
}

} // namespace

// Qt Test calls each _data slot first and then its partner once per row. choice passes plain lists
// to a function, fromTheEnvironment starts this program again as a child, and the last two switch
// the language inside this process. Those two end by going back to Danish with an empty language
// name; a failed check returns before that, so a test must set the language it needs itself.
class TestLanguage : public QObject {
    Q_OBJECT
private slots:
    void choice_data();
    void choice();
    void fromTheEnvironment_data();
    void fromTheEnvironment();
    void everyTextIsTranslated_data();
    void everyTextIsTranslated();
    void qtFollows_data();
    void qtFollows();
};

// The first column is the user's wish, best first, and the second the translations at hand. An
// empty result means Danish, the language the texts are written in: it needs no translation and so
// is in none of the available lists, yet a Danish tag must still end the search.
void TestLanguage::choice_data()
{
    QTest::addColumn<QStringList>("preferred");
    QTest::addColumn<QStringList>("available");
    QTest::addColumn<QString>("chosen");
    const QStringList en{"en"};
    QTest::addRow("English") << QStringList{"en-US"} << en << "en";
    QTest::addRow("English before Danish") << QStringList{"en-GB", "da-DK"} << en << "en";
    // The search stops at da-DK although en-US could be served. With the two tags the other way
    // round, as in the row above, the answer is "en".
    QTest::addRow("Danish before English") << QStringList{"da-DK", "en-US"} << en << "";
    QTest::addRow("untranslated first") << QStringList{"de-DE", "en"} << en << "en";
    QTest::addRow("untranslated only") << QStringList{"de-DE"} << en << "";
    // Qt lists "C" after a tag it does not know; the C locale itself is read from the environment.
    QTest::addRow("C after an unknown tag") << QStringList{"xx", "C", "en"} << en << "en";
    QTest::addRow("POSIX") << QStringList{"POSIX"} << en << "";
    QTest::addRow("nothing") << QStringList{} << en << "";
    QTest::addRow("a third language") << QStringList{"de-AT", "en"} << QStringList{"de", "en"} << "de";
    // The hyphen of the tag matches the underscore of the translation's name, and the closer match
    // wins: en-GB takes "en_GB" although "en" comes first in the list. Without a regional
    // translation, de-AT above falls back to "de".
    QTest::addRow("a regional translation") << QStringList{"en-GB"} << QStringList{"en", "en_GB"} << "en_GB";
    // With the languages the program has.
    const QStringList all{"de", "en", "fi", "is", "nb", "nn", "sv"};
    QTest::addRow("Swedish") << QStringList{"sv-SE", "sv"} << all << "sv";
    // The language part decides, not the region: sv-FI gives "sv" although "fi" is at hand as
    // well.
    QTest::addRow("Swedish in Finland") << QStringList{"sv-FI"} << all << "sv";
    QTest::addRow("German in Switzerland") << QStringList{"de-CH", "de"} << all << "de";
    QTest::addRow("Bokmål") << QStringList{"nb-NO", "nb"} << all << "nb";
    // The general tag "no" names neither written form. It is served by Bokmål, even with "nn" in
    // the list.
    QTest::addRow("Norwegian") << QStringList{"no"} << all << "nb";
    QTest::addRow("Norwegian in Norway") << QStringList{"no-NO"} << all << "nb";
    QTest::addRow("Nynorsk") << QStringList{"nn-NO", "nn"} << all << "nn";
    QTest::addRow("Nynorsk before Bokmål") << QStringList{"nn-NO", "nb-NO"} << all << "nn";
    QTest::addRow("Bokmål before Nynorsk") << QStringList{"nb-NO", "nn-NO"} << all << "nb";
    QTest::addRow("Nynorsk before English") << QStringList{"nn", "en"} << all << "nn";
    // A Norwegian written form the program lacks is served by the other.
    QTest::addRow("Nynorsk without its translation") << QStringList{"nn-NO", "en"} << QStringList{"en", "nb"} << "nb";
    QTest::addRow("Finnish") << QStringList{"fi-FI", "sv-FI"} << all << "fi";
    QTest::addRow("Swedish before Finnish") << QStringList{"sv-FI", "fi-FI"} << all << "sv";
    QTest::addRow("Icelandic") << QStringList{"is-IS"} << all << "is";
    // There is no "fo" translation, so the first tag is passed over and is-IS gives "is". Falling
    // back to Danish has to wait until the whole list is used up.
    QTest::addRow("a language it lacks falls through") << QStringList{"fo-FO", "is-IS"} << all << "is";
    // Nobody asked for English: a Nordic reader reads Danish rather than a language not listed.
    QTest::addRow("only languages it lacks") << QStringList{"fo-FO", "kl-GL"} << all << "";
    // A tag Qt does not know (it reads it as the C locale) says nothing about Danish.
    for (const char* unknown : {"xx", "sco", "li", "csb", "ie", "ltg", "tok"})
        QTest::addRow("%s before English", unknown) << QStringList{unknown, "en"} << all << "en";
    QTest::addRow("unknown only") << QStringList{"tok"} << all << "";
    // Windows lists its display languages with region and script tags, the region's own
    // language after them.
    QTest::addRow("Windows: Danish, then English") << QStringList{"da-DK", "en-US"} << all << "";
    // Denmark as a region does not make this a wish for Danish: en-DK comes first and gives "en".
    QTest::addRow("Windows: English in Denmark") << QStringList{"en-DK", "da-DK"} << all << "en";
    QTest::addRow("Windows: English, then Danish") << QStringList{"en-GB", "da-DK"} << all << "en";
    QTest::addRow("Windows: Northern Sami, then Bokmål") << QStringList{"se-NO", "nb-NO"} << all << "nb";
    QTest::addRow("Windows: Nynorsk") << QStringList{"nn-NO"} << all << "nn";
    QTest::addRow("Windows: Finnish, then Swedish") << QStringList{"fi-FI", "sv-FI"} << all << "fi";
    QTest::addRow("Windows: Swedish in Finland, then Finnish") << QStringList{"sv-FI", "fi-FI"} << all << "sv";
    QTest::addRow("Windows: Icelandic, then English") << QStringList{"is-IS", "en-US"} << all << "is";
    // A tag of three parts, language, script and region, must be taken apart without stopping the
    // search. Nothing matches "sr", so de-DE is tried next.
    QTest::addRow("Windows: Serbian in Latin, then German") << QStringList{"sr-Latn-RS", "de-DE"} << all << "de";
    QTest::addRow("Windows: Chinese, then English") << QStringList{"zh-Hans-CN", "en-US"} << all << "en";
    QTest::addRow("Windows: German in Switzerland") << QStringList{"de-CH"} << all << "de";
    QTest::addRow("Windows: Faroese only") << QStringList{"fo-FO"} << all << "";
}

void TestLanguage::choice()
{
    QFETCH(QStringList, preferred);
    QFETCH(QStringList, available);
    QFETCH(QString, chosen);
    // Both lists are passed in, so the outcome does not depend on the locale of the machine that
    // runs the test.
    QCOMPARE(ChooseLanguage(preferred, available), chosen);
}

// Each setting is NAME=value, and the expected text is exactly what main prints in its child mode.
// The language and the decimal separator are separate answers, so many rows set them against each
// other to show that one does not follow the other.
void TestLanguage::fromTheEnvironment_data()
{
    QTest::addColumn<QStringList>("environment");
    QTest::addColumn<QString>("chosen"); // the language, then the decimal separator
    QTest::addRow("LANG English") << QStringList{"LANG=en_US.UTF-8"} << "[en] .";
    QTest::addRow("LANG British") << QStringList{"LANG=en_GB.UTF-8"} << "[en] .";
    QTest::addRow("LANG Danish") << QStringList{"LANG=da_DK.UTF-8"} << "[] ,";
    QTest::addRow("LANG German") << QStringList{"LANG=de_DE.UTF-8"} << "[de] ,";
    QTest::addRow("LANG Austrian") << QStringList{"LANG=de_AT.UTF-8"} << "[de] ,";
    QTest::addRow("LANG Swedish") << QStringList{"LANG=sv_SE.UTF-8"} << "[sv] ,";
    QTest::addRow("LANG Bokmål") << QStringList{"LANG=nb_NO.UTF-8"} << "[nb] ,";
    QTest::addRow("LANG Nynorsk") << QStringList{"LANG=nn_NO.UTF-8"} << "[nn] ,";
    // LANGUAGE picks the words and LANG the numbers: "no" gives Bokmål, while en_US keeps the
    // point.
    QTest::addRow("LANGUAGE Norwegian") << QStringList{"LANGUAGE=no", "LANG=en_US.UTF-8"} << "[nb] .";
    QTest::addRow("LANGUAGE Bokmål in Nynorsk") << QStringList{"LANGUAGE=nb", "LANG=nn_NO.UTF-8"} << "[nb] ,";
    QTest::addRow("LANG Finnish") << QStringList{"LANG=fi_FI.UTF-8"} << "[fi] ,";
    QTest::addRow("LANG Swedish in Finland") << QStringList{"LANG=sv_FI.UTF-8"} << "[sv] ,";
    QTest::addRow("Swedish before Finnish in LANGUAGE")
        << QStringList{"LANGUAGE=sv:fi", "LANG=fi_FI.UTF-8"} << "[sv] ,";
    QTest::addRow("LANG Icelandic") << QStringList{"LANG=is_IS.UTF-8"} << "[is] ,";
    // There is no Faroese translation, so the words are Danish, but the comma still comes from the
    // Faroese locale.
    QTest::addRow("LANG Faroese") << QStringList{"LANG=fo_FO.UTF-8"} << "[] ,";
    QTest::addRow("C") << QStringList{"LC_ALL=C"} << "[] .";
    QTest::addRow("POSIX") << QStringList{"LANG=POSIX"} << "[] .";
    QTest::addRow("unset") << QStringList{} << "[] .";
    QTest::addRow("Danish first in LANGUAGE") << QStringList{"LANGUAGE=da:en", "LANG=en_US.UTF-8"} << "[] .";
    QTest::addRow("English words, Danish numbers") << QStringList{"LANGUAGE=en", "LANG=da_DK.UTF-8"} << "[en] ,";
    QTest::addRow("Swedish words, English numbers") << QStringList{"LANGUAGE=sv", "LANG=en_GB.UTF-8"} << "[sv] .";
    // LANGUAGE is a list parted by colons and read from the left: "fo" is lacking, "en" is found,
    // and "da" is never reached. The comma comes from LANG.
    QTest::addRow("English first in LANGUAGE") << QStringList{"LANGUAGE=fo:en:da", "LANG=da_DK.UTF-8"} << "[en] ,";
    QTest::addRow("German first in LANGUAGE") << QStringList{"LANGUAGE=fo:de:en", "LANG=da_DK.UTF-8"} << "[de] ,";
    // LC_MESSAGES governs words only, so the language turns English while the numbers keep the
    // comma of da_DK. LC_ALL in the next row overrides both.
    QTest::addRow("LC_MESSAGES over LANG") << QStringList{"LC_MESSAGES=en_US.UTF-8", "LANG=da_DK.UTF-8"} << "[en] ,";
    QTest::addRow("LC_ALL over LANG") << QStringList{"LC_ALL=da_DK.UTF-8", "LANG=en_US.UTF-8"} << "[] ,";
    // As gettext does, LANGUAGE counts only outside the C and POSIX locales.
    QTest::addRow("LANGUAGE in LANG=C") << QStringList{"LANGUAGE=en", "LANG=C"} << "[] .";
    QTest::addRow("LANGUAGE in LC_ALL=C") << QStringList{"LANGUAGE=en", "LC_ALL=C", "LANG=en_US.UTF-8"} << "[] .";
    QTest::addRow("LANGUAGE in LC_ALL=C.UTF-8") << QStringList{"LANGUAGE=sv", "LC_ALL=C.UTF-8"} << "[] .";
    QTest::addRow("LANGUAGE in LANG=POSIX") << QStringList{"LANGUAGE=de", "LANG=POSIX"} << "[] .";
    // The message locale is C, which switches LANGUAGE off and leaves Danish words, yet LANG still
    // supplies the comma. The row with LC_MESSAGES over LANG=C is the reverse: LANGUAGE counts
    // there and the numbers take the point.
    QTest::addRow("LANGUAGE in LC_MESSAGES=C")
        << QStringList{"LANGUAGE=en", "LC_MESSAGES=C", "LANG=da_DK.UTF-8"} << "[] ,";
    QTest::addRow("LANGUAGE with no locale") << QStringList{"LANGUAGE=en"} << "[] .";
    QTest::addRow("LANGUAGE in LC_MESSAGES over LANG=C")
        << QStringList{"LANGUAGE=sv", "LC_MESSAGES=da_DK.UTF-8", "LANG=C"} << "[sv] .";
    // A tag Qt does not know is passed over.
    for (const char* unknown : {"xx", "sco", "li", "csb", "ie", "ltg", "tok"})
        QTest::addRow("LANGUAGE %s:en", unknown)
            << QStringList{QStringLiteral("LANGUAGE=%1:en").arg(QLatin1String(unknown)), "LANG=da_DK.UTF-8"}
            << "[en] ,";
}

// The choice as the program makes it at start-up, in a process of its own; the language
// changes no number.
void TestLanguage::fromTheEnvironment()
{
    // Where the display languages do not come from these variables, the rows would say nothing
    // about the program, so they are skipped.
    if (!tonavik::LanguageFollowsLocaleVariables())
        QSKIP("this platform takes its display languages alone");
    QFETCH(QStringList, environment);
    QFETCH(QString, chosen);
    // The child inherits the rest of the environment, which it may need in order to start. The
    // four variables are taken out first, so that the tester's own locale does not decide a row
    // that leaves them unset.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
        env.remove(QLatin1String(name));
    for (const QString& setting : environment)
        env.insert(setting.section(QLatin1Char('='), 0, 0), setting.section(QLatin1Char('='), 1));
    // This variable makes main print the choice and leave. Without it the child would run all the
    // tests, and with them start children of its own.
    env.insert(QStringLiteral("TONAVIK_PRINT_LANGUAGE"), QStringLiteral("1"));
    QProcess child;
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(), {});
    // False after 30 seconds, and also when the child could not be started, so neither case goes
    // on to compare an empty output.
    QVERIFY(child.waitForFinished(30000));
    QCOMPARE(QString::fromUtf8(child.readAllStandardOutput()).trimmed(), chosen);
}

// Every text of the window, message and prompt differs from Danish in every translation, apart
// from names, numbers and the texts that the language's translation file gives as they are in
// Danish: a text left out of the translation machinery, or left untranslated, shows up here.
void TestLanguage::everyTextIsTranslated_data()
{
    QTest::addColumn<QString>("language");
    // The rows come from the program's own list, so a translation added there is tested without a
    // change here.
    for (const QString& language : BuiltInLanguages())
        QTest::newRow(qPrintable(language)) << language;
}

void TestLanguage::everyTextIsTranslated()
{
    QFETCH(QString, language);
    const TranslationFile& file = Translations(language);
    QVERIFY2(file.errorString().isEmpty(), qPrintable(file.errorString()));
    const QStringList danish = windowTexts(QString());
    const QStringList translated = windowTexts(language);
    // The loop below uses one index for both lists, so their lengths must agree before it starts.
    QCOMPARE(translated.size(), danish.size());
    // The pattern must cover a text to its end. It may begin after '=' for a control or at the
    // start for a message or prompt, which has no name in front. "frek1.text=220Hz" matches
    // through the number part, which also allows a comma as in "248,6Hz".
    const QRegularExpression alike(QStringLiteral("(=|^)(Tonavik|START|Default|NyFrekStrengTekst|NyFrekFelt|"
                                                  "NyStrengFelt|[0-9.,]*(Hz)?|Tonavik: .*)$"));
    QStringList untranslated;
    for (qsizetype i = 0; i < danish.size(); ++i) {
        const QString text = danish[i].section(QLatin1Char('='), 1);
        const bool sharedWithDanish = file.translates(text) && file.shown(text) == text;
        // An equal text counts as untranslated only if neither excuse holds: the pattern of names
        // and numbers, or an entry in the translation file that gives the Danish wording on
        // purpose. All offenders are gathered so that one run lists them all.
        if (translated[i] == danish[i] && !alike.match(danish[i]).hasMatch() && !sharedWithDanish)
            untranslated << danish[i];
    }
    QVERIFY2(untranslated.isEmpty(), qPrintable(untranslated.join(QLatin1Char('\n'))));
    UseLanguage(QString());
}

// Qt's own texts (a text box's menu) come in the same language, where Debian translates them.
void TestLanguage::qtFollows_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("undo"); // Qt's
    QTest::addRow("Danish") << ""
                            << "&Fortryd";
    QTest::addRow("English") << "en"
                             << "&Undo";
    QTest::addRow("German") << "de"
                            << "&Rückgängig";
    QTest::addRow("Finnish") << "fi"
                             << "&Kumoa";
    QTest::addRow("Nynorsk") << "nn"
                             << "&Angra";
    // Debian has Qt's texts in Nynorsk only, and none in Swedish or Icelandic.
    QTest::addRow("Bokmål") << "nb"
                            << "&Angra";
    // Without a Qt translation the source text shows through, and Qt's source language is English.
    // So these rows expect "&Undo" although the program itself speaks Swedish or Icelandic.
    QTest::addRow("Swedish") << "sv"
                             << "&Undo";
    QTest::addRow("Icelandic") << "is"
                               << "&Undo";
}

void TestLanguage::qtFollows()
{
    QFETCH(QString, language);
    QFETCH(QString, undo);
    // The expected word is read from the translation file, not through the translator under test,
    // so that the comparison below has an independent source.
    const QString back = Translations(language).shown(QStringLiteral("Tilbage")); // the program's word
    // The Danish file serves as the sign that the whole set is installed. Without it each lookup
    // would return Qt's English source text and the rows would fail for a reason outside the
    // program.
    if (!QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_da.qm")))
        QSKIP("Qt's translations are not installed (qt6-translations-l10n)");
    UseLanguage(language);
    QCOMPARE(QCoreApplication::translate("QWidgetTextControl", "&Undo"), undo);
    // Qt's texts and the program's must be in force together: loading the one must not push out
    // the other.
    QCOMPARE(QCoreApplication::translate("TForm1", "Tilbage"), back);
    UseLanguage(QString());
    // Going back to Danish has to take the program's translator out again, so that the lookup
    // returns the source text itself.
    QCOMPARE(QCoreApplication::translate("TForm1", "Tilbage"), QStringLiteral("Tilbage"));
}

int main(int argc, char* argv[])
{
    // The child mode is decided before a QApplication exists. A QCoreApplication needs no display,
    // and the process ends without running a test.
    if (qEnvironmentVariableIsSet("TONAVIK_PRINT_LANGUAGE")) {
        QCoreApplication app(argc, argv);
        // The brackets keep an empty language visible: Danish with a comma prints "[] ,", which is
        // the form the rows of fromTheEnvironment_data expect.
        std::printf("[%s] %c\n", qPrintable(UserLanguage()), UserDecimalSeparator());
        return 0;
    }
    QApplication app(argc, argv);
    TestLanguage test;
    // qExec returns the number of failed tests, which becomes the exit code, so zero means that
    // all passed.
    return QTest::qExec(&test, argc, argv);
}

#include "tst_language.moc"
