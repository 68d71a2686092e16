// Korvel: the Moon's and the Sun's positions, the Moon's age and phase.
#include <cstdio>
#include <optional>
#include <string>

#include <QApplication>
#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QLocale>
#include <QStringList>

#include "core/app.h"
#include "korvel/version.h"
#include "ui/app_setup.h"
#include "ui/data/data_window.h"
#include "ui/data/print_text.h"
#include "ui/eclipses/eclipse_window.h"
#include "ui/fonts.h"
#include "ui/graph/graph_windows.h"
#include "ui/koyomi/koyomi_window.h"
#include "ui/language.h"
#include "ui/main/main_window.h"
#include "ui/main/window_host.h"
#include "ui/pads/pads.h"
#include "ui/platform_choice.h"
#include "ui/qt_platform.h"
#include "ui/riseset/riseset_window.h"
#include "ui/window_places.h"

namespace {

using korvel::ui::Language;

// The texts of the command line, in the language the windows would take.
struct CommandLineTexts {
  const char* help;
  const char* seeHelp;
  const char* unknownOption;
  const char* missingValue;
  const char* noArguments;
  const char* badLanguage;
};

const CommandLineTexts kJapanese{
    "使い方: korvel [オプション]\n"
    "月と太陽の位置、月齢と月相を推算するウィンドウを開きます。\n"
    "\n"
    "オプション:\n"
    "  -h, --help     この説明を表示して終了します\n"
    "  -v, --version  バージョンを表示して終了します\n"
    "  --lang ja|en   ウィンドウを日本語 (ja) か英語 (en) で表示します\n"
    "                 (既定はデスクトップの言語: 英語が第一なら英語、ほかは日本語)\n"
    "\n"
    "Qt の標準オプション (-platform、-style など) も使えます。\n"
    "ウィンドウを使わない計算は korvel-cli で行えます (korvel-cli --help)。\n",
    "使い方は korvel --help で表示されます。\n",
    "korvel: 不明なオプションです: ",
    "korvel: オプションに値がありません: ",
    "korvel: 引数は受け付けません: ",
    "korvel: --lang には ja か en を指定してください: ",
};

const CommandLineTexts kEnglish{
    "Usage: korvel [options]\n"
    "Opens the window that estimates the Moon's and the Sun's positions, the\n"
    "Moon's age and phase.\n"
    "\n"
    "Options:\n"
    "  -h, --help     show this help and exit\n"
    "  -v, --version  show the version and exit\n"
    "  --lang ja|en   show the windows in Japanese (ja) or English (en)\n"
    "                 (default: the desktop's language: English when English\n"
    "                 comes first, else Japanese)\n"
    "\n"
    "Qt's standard options (-platform, -style, ...) are taken too.\n"
    "korvel-cli makes the same calculations without windows (korvel-cli --help).\n",
    "Run korvel --help for the usage.\n",
    "korvel: unknown option: ",
    "korvel: option needs a value: ",
    "korvel: no arguments are taken: ",
    "korvel: --lang takes ja or en: ",
};

// The options Qt itself takes from the command line; they pass through to
// the application object untouched.
const char* const kQtValueOptions[] = {
    "platform",
    "platformpluginpath",
    "platformtheme",
    "plugin",
    "qwindowgeometry",
    "geometry",
    "qwindowtitle",
    "title",
    "qwindowicon",
    "icon",
    "session",
    "display",
    "name",
    "visual",
    "cmap",
    "im",
    "style",
    "stylesheet",
    "qmljsdebugger",
};
const char* const kQtFlagOptions[] = {"reverse", "nograb", "dograb", "widgetcount", "testability", "sync"};

// Answers --help and --version, and refuses what the program does not take,
// before any window system is needed: this works without a display. Sets
// the language the windows take. Returns the exit status when the program
// ends here.
std::optional<int> answerCommandLine(int argc, char* argv[], Language& language) {
  QStringList args;
  for (int i = 0; i < argc; ++i) args << QString::fromLocal8Bit(argv[i]);

  QCommandLineParser parser;
  // Qt's options are single-dash words (-platform, -style).
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
  const QCommandLineOption version(QStringList{QStringLiteral("v"), QStringLiteral("version")});
  const QCommandLineOption lang(QStringLiteral("lang"), QString(), QStringLiteral("ja|en"));
  parser.addOption(help);
  parser.addOption(version);
  parser.addOption(lang);
  for (const char* name : kQtValueOptions)
    parser.addOption(QCommandLineOption(QString::fromLatin1(name), QString(), QStringLiteral("value")));
  for (const char* name : kQtFlagOptions) parser.addOption(QCommandLineOption(QString::fromLatin1(name)));

  const bool parsed = parser.parse(args);
  // The messages take the language the windows would, as far as it is known.
  std::optional<Language> requested;
  if (parsed && parser.isSet(lang)) requested = korvel::ui::languageNamed(parser.value(lang));
  language = korvel::ui::chooseLanguage(QLocale::system().uiLanguages(), requested);
  const CommandLineTexts& texts = language == Language::English ? kEnglish : kJapanese;

  if (!parsed) {
    const QStringList unknown = parser.unknownOptionNames();
    std::string message;
    if (!unknown.isEmpty()) {
      // Named as it was written: -x, -word or --word.
      QString written = unknown.first();
      for (const QString& arg : args.mid(1)) {
        if (arg == QStringLiteral("--")) break;
        const QString bare = arg.section(QLatin1Char('='), 0, 0);
        if (bare.startsWith(QLatin1Char('-')) && bare.mid(bare.startsWith(QStringLiteral("--")) ? 2 : 1) == written) {
          written = bare;
          break;
        }
      }
      message = texts.unknownOption + written.toStdString() + "\n";
    } else {
      // The parser names the option between quotes: "Missing value after '-style'."
      const QString text = parser.errorText();
      const qsizetype first = text.indexOf(QLatin1Char('\''));
      const qsizetype last = text.lastIndexOf(QLatin1Char('\''));
      const QString name = first >= 0 && last > first ? text.mid(first + 1, last - first - 1) : text;
      message = texts.missingValue + name.toStdString() + "\n";
    }
    std::fputs(message.c_str(), stderr);
    std::fputs(texts.seeHelp, stderr);
    return 2;
  }
  if (parser.isSet(lang) && !requested) {
    const std::string message = texts.badLanguage + parser.value(lang).toStdString() + "\n";
    std::fputs(message.c_str(), stderr);
    std::fputs(texts.seeHelp, stderr);
    return 2;
  }
  if (parser.isSet(help)) {
    std::fputs(texts.help, stdout);
    return std::fflush(stdout) == 0 ? 0 : 1;
  }
  if (parser.isSet(version)) {
    std::fputs("korvel " KORVEL_VERSION "\n", stdout);
    return std::fflush(stdout) == 0 ? 0 : 1;
  }
  if (!parser.positionalArguments().isEmpty()) {
    const std::string message = texts.noArguments + parser.positionalArguments().first().toStdString() + "\n";
    std::fputs(message.c_str(), stderr);
    std::fputs(texts.seeHelp, stderr);
    return 2;
  }
  return std::nullopt;
}

}  // namespace

int main(int argc, char* argv[]) {
  Language language = Language::Japanese;
  if (const std::optional<int> status = answerCommandLine(argc, argv, language)) return *status;

  korvel::ui::choosePlatformFromEnvironment();
  korvel::ui::FontConfigurationReader fontConfiguration;
  QApplication qapp(argc, argv);
  QApplication::setApplicationName(QStringLiteral("korvel"));
  QApplication::setApplicationVersion(QStringLiteral(KORVEL_VERSION));
  // Names the desktop entry, so that docks and Wayland find the icon and name.
  QGuiApplication::setDesktopFileName(QStringLiteral(KORVEL_APP_ID));
  fontConfiguration.wait();
  korvel::ui::setupApplication(qapp, language);

  korvel::ui::QtPlatform platform;
  korvel::ui::installPrinting(platform);
  korvel::core::App app(platform);

  // The secondary windows follow their models from start-up on. The data
  // and graph windows start hidden: they are made once the main window is
  // on the screen (or when asked for before that).
  korvel::ui::attachDataWindow(app, korvel::ui::Creation::AfterFirstPaint);
  korvel::ui::attachGraphWindow(app, korvel::ui::Creation::AfterFirstPaint);
  korvel::ui::attachFaceWindow(app);
  korvel::ui::attachOrbitWindow(app);

  korvel::ui::WindowHost host(app, &platform);
  korvel::ui::attachTimePad(app, host.mainWindow());
  host.mainWindow().onRiseSetWindow = korvel::ui::riseSetWindowOpener(app.calculation(), host.mainWindow());
  host.mainWindow().onFieldDoubleClick = korvel::ui::attachTenKeyPad(app, host.mainWindow());
  host.mainWindow().onKoyomiWindow = [&app, &host] {
    korvel::ui::KoyomiWindow& koyomi =
        korvel::ui::openKoyomiWindow(app.calculation(), app.platform(), host.mainWindow());
    // The eclipses it marks are those seen from the place of 月の出入り.
    koyomi.setPlace([] { return korvel::ui::loadPlace(korvel::ui::placeSettingsFile()); });
  };
  host.mainWindow().onEclipseWindow =
      korvel::ui::eclipseWindowOpener(app.calculation(), app.platform(), host.mainWindow());
  // 月の出入り, こよみ and 日食・月食 open beside the other windows, or where the user
  // last put them.
  korvel::ui::WindowPlaces places(host.mainWindow());
  host.start();
  return QApplication::exec();
}
