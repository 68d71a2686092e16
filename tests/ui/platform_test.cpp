// The desktop services as the program uses them: the clock and the
// standard dialogs.
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDateTime>
#include <QMessageBox>
#include <QTimeZone>
#include <QTimer>

#include "ui/qt_platform.h"

namespace korvel {
namespace {

// Sets the process's time zone for the life of the object.
class TimeZoneSetting {
 public:
  explicit TimeZoneSetting(const char* zone) {
    if (const char* old = std::getenv("TZ")) saved_ = old;
    setenv("TZ", zone, 1);
    tzset();
  }
  ~TimeZoneSetting() {
    if (saved_)
      setenv("TZ", saved_->c_str(), 1);
    else
      unsetenv("TZ");
    tzset();
  }
  TimeZoneSetting(const TimeZoneSetting&) = delete;
  TimeZoneSetting& operator=(const TimeZoneSetting&) = delete;

 private:
  std::optional<std::string> saved_;
};

// The clock the program reads is Japan Standard Time whatever zone the
// machine is set to: the moment it gives, taken as UTC + 9 h, lies between
// the moments read just before and just after.
TEST(QtPlatformClockTest, NowIsJapanStandardTimeInEveryTimeZone) {
  ui::QtPlatform platform;
  const QTimeZone jst = QTimeZone(9 * 3600);
  for (const char* zone : {"UTC", "America/New_York", "Asia/Tokyo", "Europe/London"}) {
    SCOPED_TRACE(zone);
    TimeZoneSetting setting(zone);
    const qint64 before = QDateTime::currentSecsSinceEpoch();
    const core::LocalTime t = platform.now();
    const qint64 after = QDateTime::currentSecsSinceEpoch();
    const QDateTime read(QDate(t.year, t.month, t.day), QTime(t.hour, t.minute, t.second), jst);
    ASSERT_TRUE(read.isValid());
    EXPECT_GE(read.toSecsSinceEpoch(), before);
    EXPECT_LE(read.toSecsSinceEpoch(), after);
  }
}

// The questions the program asks answer in Japanese: はい and いいえ.
TEST(QtPlatformDialogTest, QuitQuestionButtonsReadInJapanese) {
  ui::QtPlatform platform;
  QStringList captions;
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) return;
    for (QAbstractButton* b : box->buttons()) captions << b->text().remove(QLatin1Char('&'));
    box->reject();
  });
  platform.askYesNo("Ｋｏｒｖｅｌ を終了しますか ?", "Korvel  Ver 1.96");
  ASSERT_EQ(captions.size(), 2);
  // Mnemonics are shown in brackets after the word, as in "はい(Y)".
  for (QString& c : captions) c = c.section(QLatin1Char('('), 0, 0);
  captions.sort();
  EXPECT_EQ(captions, (QStringList{QStringLiteral("いいえ"), QStringLiteral("はい")}));
}

}  // namespace
}  // namespace korvel
