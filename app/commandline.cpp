#include "app/commandline.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QString>
#include <QStringList>
#include <cstdio>
#include <cstdlib>

namespace {

// The program's own text, in French whether or not Qt's translations are installed, which the
// parser's generated help would need.
constexpr const char* HelpText = "Utilisation : ardoisine [OPTION]\n"
                                 "Résout le casse-tête des nombres : six nombres et un résultat à "
                                 "atteindre.\n"
                                 "Sans option, ouvre la fenêtre où on les saisit.\n"
                                 "\n"
                                 "Options :\n"
                                 "  -h, --help     affiche cette aide et se termine\n"
                                 "  -v, --version  affiche la version et se termine\n";

// Status 2, as the shell's tools end on a command line they cannot read.
constexpr int MisusedStatus = 2;

QStringList Arguments(int argc, char* argv[]) {
    QStringList Result;
    for (int At = 0; At < argc; ++At) {
        Result.append(QString::fromLocal8Bit(argv[At]));
    }
    return Result;
}

} // namespace

std::optional<int> AnswerCommandLine(int argc, char* argv[]) {
    const QCommandLineOption Help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption Version(QStringList{QStringLiteral("v"), QStringLiteral("version")});
    QCommandLineParser Parser;
    // One word after one dash or two, so that "-xyz" is named whole in the error.
    Parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    Parser.addOption(Help);
    Parser.addOption(Version);
    const QStringList Given = Arguments(argc, argv);
    if (!Parser.parse(Given) || !Parser.positionalArguments().isEmpty()) {
        // The first word that is none of the options above, as it was typed.
        const QStringList Known = Help.names() + Version.names();
        QString Wrong;
        for (const QString& Argument : Given.mid(1)) {
            if (!Argument.startsWith(QLatin1Char('-')) ||
                !Known.contains(Argument.section(QLatin1Char('-'), -1))) {
                Wrong = Argument;
                break;
            }
        }
        const QString Error = QStringLiteral("Ardoisine : option inconnue « %1 » (voir ardoisine "
                                             "--help).\n")
                                  .arg(Wrong);
        std::fputs(Error.toUtf8().constData(), stderr);
        return MisusedStatus;
    }
    if (Parser.isSet(Help)) {
        std::fputs(HelpText, stdout);
        return EXIT_SUCCESS;
    }
    if (Parser.isSet(Version)) {
        std::fputs("Ardoisine " ARDOISINE_VERSION "\n", stdout);
        return EXIT_SUCCESS;
    }
    return std::nullopt;
}
