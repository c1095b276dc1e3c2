// SPDX-License-Identifier: GPL-3.0-or-later
// The main window on small and scaled screens and with light and dark
// desktop palettes: sizes, remembered geometry and the contrast of every
// coloured text.
#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QPushButton>
#include <QTextBrowser>
#include <QTextEdit>
#include <memory>

#include "app/help/help_window.h"
#include "app/main_window/desktop_parts.h"
#include "app/main_window/main_actions.h"
#include "core/date.h"
#include "look/contrast.h"
#include "window_test_support.h"

using orbelin::app::MainWindow;
using orbelin::app::SettingsStore;
using orbelin::core::Date;
using orbelin::core::MakeDate;
using orbelin::test::Messages;

namespace {
double Contrast(const QColor& a, const QColor& b) {
  return orbelin::look::ContrastRatio({a.red(), a.green(), a.blue()}, {b.red(), b.green(), b.blue()});
}
}  // namespace

class ScreenTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    dir_ = std::make_unique<QTemporaryDir>();
    settings_ = std::make_unique<SettingsStore>(dir_->filePath(QStringLiteral("Orbelin.ini")));
    font_ = QApplication::font();
    palette_ = QApplication::palette();
  }
  // Also after a failed check, so that the next test starts with the usual look.
  void cleanup() {
    QApplication::setFont(font_);
    QApplication::setPalette(palette_);
    settings_.reset();
    dir_.reset();
  }

  // With a 12-point font the window fits 1024 x 600 and can be made
  // smaller than it opens; it never opens larger than the screen.
  void fitsASmallScreenWithATwelvePointFont() {
    const QFont before = QApplication::font();
    QFont f = before;
    f.setPointSize(12);
    QApplication::setFont(f);
    {
      MainWindow w(*settings_, Env(MakeDate(2026, 12, 25)));
      const QRect area = w.screen()->availableGeometry();
      QCOMPARE(area.size(), QSize(1024, 600));
      const QSize min = w.minimumSizeHint();
      QVERIFY2(min.width() <= 1024 && min.height() <= 600 - 64, qPrintable(QStringLiteral("%1x%2").arg(min.width()).arg(min.height())));
      QVERIFY(min.height() < 636);
      QVERIFY(w.sizeHint().width() <= area.width() && w.sizeHint().height() <= area.height());
      QVERIFY(!w.RestoreWindowGeometry());
      w.show();
      QVERIFY(QTest::qWaitForWindowExposed(&w));
      QVERIFY2(area.contains(w.frameGeometry()), qPrintable(QStringLiteral("%1,%2 %3x%4").arg(w.frameGeometry().x()).arg(w.frameGeometry().y()).arg(w.frameGeometry().width()).arg(w.frameGeometry().height())));
      QVERIFY(w.width() >= min.width() && w.height() >= min.height());
      // The day's rows scroll instead of being cut.
      auto* rows = w.findChild<QScrollArea*>(QStringLiteral("scrDay"));
      QVERIFY(rows != nullptr);
      QVERIFY(rows->widget()->minimumSizeHint().height() > rows->minimumHeight());
      // Across they all show: the window and the day's side take the room they need.
      QVERIFY2(!rows->horizontalScrollBar()->isVisible(),
               qPrintable(QStringLiteral("%1 in %2").arg(rows->widget()->minimumSizeHint().width()).arg(rows->viewport()->width())));
    }
    QApplication::setFont(before);
  }

  // 1024 x 600 less a 40-pixel taskbar: the big date gives way, so that the
  // Sun and Moon rows are all in sight without scrolling.
  void skyRowsFitAShortScreenWithoutScrolling() {
    MainWindow w(*settings_, Env(MakeDate(2026, 12, 25)));
    QVERIFY(!w.RestoreWindowGeometry());
    w.resize(w.width(), 600 - 40 - 48);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    auto* rows = w.findChild<QScrollArea*>(QStringLiteral("scrDay"));
    QVERIFY(rows);
    const int needed = rows->widget()->minimumSizeHint().height();
    QVERIFY2(needed <= rows->viewport()->height(),
             qPrintable(QStringLiteral("%1 > %2").arg(needed).arg(rows->viewport()->height())));
    QVERIFY2(!rows->verticalScrollBar()->isVisible(), qPrintable(QStringLiteral("content %1x%2 in %3x%4, hbar %5").arg(rows->widget()->width()).arg(rows->widget()->height()).arg(rows->viewport()->width()).arg(rows->viewport()->height()).arg(rows->horizontalScrollBar()->isVisible())));
  }

  void geometryIsRememberedOntoAScreenThatExists() {
    {
      MainWindow w(*settings_, Env(MakeDate(2026, 12, 25)));
      w.RestoreWindowGeometry();
      w.show();
      QVERIFY(QTest::qWaitForWindowExposed(&w));
      w.setGeometry(60, 40, 960, 520);
      auto* split = w.findChild<QSplitter*>(QStringLiteral("splMain"));
      split->setSizes({500, 320});
      QTest::qWait(10);
      w.close();
    }
    const QList<int> leftRight = [&] {
      MainWindow w(*settings_, Env(MakeDate(2026, 12, 25)));
      return w.RestoreWindowGeometry() ? w.findChild<QSplitter*>(QStringLiteral("splMain"))->sizes() : QList<int>();
    }();
    QCOMPARE(leftRight.size(), 2);
    {
      MainWindow w(*settings_, Env(MakeDate(2026, 12, 25)));
      QVERIFY(w.RestoreWindowGeometry());
      QCOMPARE(w.geometry(), QRect(60, 40, 960, 520));
    }
    // Stored on a screen that is gone: it comes back inside this one.
    {
      MainWindow w(*settings_, Env(MakeDate(2026, 12, 25)));
      w.RestoreWindowGeometry();
      w.show();
      QVERIFY(QTest::qWaitForWindowExposed(&w));
      w.setGeometry(3000, 2000, 900, 580);
      w.close();
    }
    {
      MainWindow w(*settings_, Env(MakeDate(2026, 12, 25)));
      w.RestoreWindowGeometry();
      QVERIFY(w.screen()->availableGeometry().contains(w.geometry()));
    }
    // Torn text opens at the designed size.
    settings_->SaveSetting(QStringLiteral("MainGeometry"), QStringLiteral("@@не геометрия"));
    MainWindow w(*settings_, Env(MakeDate(2026, 12, 25)));
    QVERIFY(!w.RestoreWindowGeometry());
    QVERIFY(w.screen()->availableGeometry().contains(w.geometry()));
  }

  // F1 on a 1024 x 600 screen with a 12-point font: the help fits, its title
  // bar on the screen; Escape and Ctrl+W close it and its size is kept.
  void helpWindowFitsAndKeepsItsSize() {
    const QFont before = QApplication::font();
    QFont f = before;
    f.setPointSize(12);
    QApplication::setFont(f);
    {
      orbelin::app::MainWindowEnv env = Env(MakeDate(2026, 12, 25));
      env.desktop.helpFolders = {QStringLiteral(ORBELIN_HELP_DIR)};
      MainWindow w(*settings_, env);
      w.show();
      QApplication::setActiveWindow(&w);
      QVERIFY(QTest::qWaitForWindowActive(&w));
      auto openHelp = [&w]() -> QWidget* {
        QApplication::setActiveWindow(&w);
        QTest::keyClick(&w, Qt::Key_F1);
        QWidget* help = w.Desktop().OpenHelp();
        if (help) {
          QApplication::setActiveWindow(help);
          (void)QTest::qWaitForWindowActive(help);
        }
        return help;
      };
      QWidget* help = openHelp();
      QVERIFY(help);
      const QRect area = help->screen()->availableGeometry();
      QVERIFY2(area.contains(help->frameGeometry()), qPrintable(QStringLiteral("%1,%2 %3x%4").arg(help->x()).arg(help->y())
                                                                   .arg(help->width()).arg(help->height())));
      QTest::keyClick(help->findChild<QTextBrowser*>(), Qt::Key_Escape);  // where the focus is
      QTRY_VERIFY(!w.Desktop().OpenHelp());

      help = openHelp();
      QVERIFY(help);
      help->resize(700, 450);
      QTest::keyClick(help, Qt::Key_W, Qt::ControlModifier);
      QTRY_VERIFY(!w.Desktop().OpenHelp());
      help = openHelp();
      QVERIFY(help);
      QCOMPARE(help->size(), QSize(700, 450));
      help->close();
    }
    QApplication::setFont(before);
  }

  // The print dialog with its options shown keeps its buttons on a
  // 1024 x 600 screen with a 12-point font.
  void printDialogStaysOnTheScreen() {
    const QFont before = QApplication::font();
    QFont f = before;
    f.setPointSize(12);
    QApplication::setFont(f);
    {
      MainWindow w(*settings_, Env(MakeDate(2026, 12, 25)));
      w.show();
      QVERIFY(QTest::qWaitForWindowExposed(&w));
      bool seen = false;
      QTimer::singleShot(0, [&seen] {
        QWidget* dialog = QApplication::activeModalWidget();
        if (!dialog) return;
        QPushButton* more = nullptr;
        for (QPushButton* b : dialog->findChildren<QPushButton*>()) {
          if (b->text().endsWith(QStringLiteral(">>"))) more = b;  // "Options >>"
        }
        if (more) QTest::mouseClick(more, Qt::LeftButton);
        QTest::qWait(20);
        const QRect area = dialog->screen()->availableGeometry();
        // However tall its options make it: never more than the screen holds.
        seen = more != nullptr && area.contains(dialog->frameGeometry()) &&
               dialog->maximumHeight() <= area.height() && dialog->maximumWidth() <= area.width();
        if (!seen) qWarning("%d,%d %dx%d", dialog->x(), dialog->y(), dialog->width(), dialog->height());
        dialog->close();
      });
      orbelin::test::Action(w, "menuPrint")->trigger();
      QVERIFY(seen);
    }
    QApplication::setFont(before);
  }

  // Each coloured text against what is drawn behind it.
  void coloursKeepTheirContrast_data() {
    QTest::addColumn<bool>("dark");
    QTest::addColumn<bool>("julian");
    QTest::newRow("light, new style") << false << false;
    QTest::newRow("light, old style") << false << true;
    QTest::newRow("dark, new style") << true << false;
    QTest::newRow("dark, old style") << true << true;
  }
  void coloursKeepTheirContrast() {
    QFETCH(bool, dark);
    QFETCH(bool, julian);
    const QPalette before = QApplication::palette();
    if (dark) QApplication::setPalette(orbelin::test::DarkPalette());
    if (julian) settings_->WriteBool(QStringLiteral("YearStyle"), false);
    {
      MainWindow w(*settings_, Env(MakeDate(2026, 12, 27)));  // a Sunday
      // A holiday on a weekday (blue), on a Sunday (purple) and a red day.
      for (auto [day, red] : {std::pair{MakeDate(2026, 12, 22), false}, std::pair{MakeDate(2026, 12, 20), false},
                              std::pair{MakeDate(2026, 12, 23), true}}) {
        const int record = orbelin::core::DayIndex(day, false, 0);
        w.Files().WriteFixed(record, {static_cast<std::int16_t>(record), red, "Праздник"});
      }
      w.FillMonthGrid(true);
      w.show();
      QVERIFY(QTest::qWaitForWindowExposed(&w));
      auto* gridFrame = w.findChild<QFrame*>(QStringLiteral("fraGrid"));
      const QColor gridBack = gridFrame->palette().color(QPalette::Window);
      QSet<orbelin::view::CellColor> kinds;
      for (int k = 0; k < 37; ++k) {
        orbelin::app::DayCell* cell = orbelin::test::Cell(w, k);
        if (cell->Caption().isEmpty()) continue;
        QVERIFY2(Contrast(cell->Color(), gridBack) >= 4.5, qPrintable(cell->Caption()));
        QVERIFY2(Contrast(cell->Color(), cell->palette().color(QPalette::Base)) >= 4.5, qPrintable(cell->Caption()));
      }
      for (int i = 0; i < 7; ++i) {
        auto* caption = w.findChild<QLabel*>(QStringLiteral("Label1_%1").arg(i));
        QVERIFY(Contrast(caption->palette().color(QPalette::WindowText), gridBack) >= 4.5);
      }
      // The red date of the Sunday, the fasts, the Eastern block, the holiday box.
      for (const char* name : {"lblShowDay", "lblShowWeekDay", "lblShowMonth", "lblShowYear", "lblPravSv"}) {
        auto* l = w.findChild<QLabel*>(QString::fromLatin1(name));
        QVERIFY2(Contrast(l->palette().color(QPalette::WindowText), l->palette().color(QPalette::Window)) >= 4.5, name);
      }
      // The short screen's header: the weekday set off from the month beside it.
      QCOMPARE(orbelin::test::Label(w, "lblShowWeekDay"), QStringLiteral("Воскресенье,"));
      // The Eastern block takes the desktop's colours: dark on a dark desktop.
      const QColor china = w.findChild<QFrame*>(QStringLiteral("fraChina"))->palette().color(QPalette::Window);
      QCOMPARE(china.lightnessF() < 0.5, dark);
      for (const char* name : {"lblVost_0", "lblVost_1"}) {
        auto* l = w.findChild<QLabel*>(QString::fromLatin1(name));
        QCOMPARE(l->palette().color(QPalette::Window), QApplication::palette().color(QPalette::Base));
        QVERIFY2(Contrast(l->palette().color(QPalette::WindowText), l->palette().color(QPalette::Window)) >= 4.5, name);
      }
      auto* box = w.findChild<QTextEdit*>(QStringLiteral("txtPrazdnik"));
      QVERIFY(Contrast(box->palette().color(QPalette::Text), box->palette().color(QPalette::Base)) >= 4.5);
      // The design's own colours where they read: the light palette keeps them.
      if (!dark) {
        QCOMPARE(orbelin::test::LabelColor(w, "lblShowDay"), orbelin::test::kRed);
        if (!julian) QCOMPARE(orbelin::test::CellOfDay(w, 22)->Color(), orbelin::test::kBlue);
        QCOMPARE(orbelin::test::LabelColor(w, "lblPravSv"), QColor(0, 0, 128));
      } else {
        // A dark palette keeps the hue of the red.
        QCOMPARE(orbelin::test::LabelColor(w, "lblShowDay").hue(), orbelin::test::kRed.hue());
      }
      // The marks: today's disc with its number, and the frame of another
      // selected day, each against what it is drawn on.
      orbelin::app::DayCell* todayCell = orbelin::test::CellOfDay(w, julian ? 14 : 27);
      QVERIFY(todayCell && todayCell->IsToday());
      QTest::mouseClick(orbelin::test::CellOfDay(w, 10), Qt::LeftButton);
      QVERIFY(!todayCell->Framed());
      const orbelin::app::DayCell::Marks today = todayCell->MarkColors();
      QVERIFY2(Contrast(today.today, gridBack) >= 3, qPrintable(today.today.name()));
      QVERIFY2(Contrast(today.todayText, today.today) >= 4.5, qPrintable(today.todayText.name()));
      orbelin::app::DayCell* framed = orbelin::test::Cell(w, orbelin::test::FramedCell(w));
      QCOMPARE(framed->Caption(), QStringLiteral("10"));
      const QColor frame = framed->MarkColors().frame;
      QVERIFY2(Contrast(frame, gridBack) >= 3, qPrintable(frame.name()));
      QVERIFY2(Contrast(frame, framed->palette().color(QPalette::Base)) >= 3, qPrintable(frame.name()));
      QCOMPARE(w.State().style == orbelin::core::CalendarStyle::Julian, julian);
    }
    QApplication::setPalette(before);
  }

 private:
  orbelin::app::MainWindowEnv Env(Date today) { return orbelin::test::TestEnv(*dir_, today, messages_); }
  std::unique_ptr<QTemporaryDir> dir_;
  std::unique_ptr<SettingsStore> settings_;
  QFont font_;
  QPalette palette_;
  Messages messages_;
};

QTEST_MAIN(ScreenTest)
#include "screen_test.moc"
