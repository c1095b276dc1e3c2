// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/main_window/main_window.h"

#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include "app/main_window/day_cell.h"
#include "core/date.h"
#include "window_test_support.h"

using orbelin::app::DayCell;
using orbelin::app::MainWindow;
using orbelin::app::MainWindowEnv;
using orbelin::app::SettingsStore;
using orbelin::core::CalendarStyle;
using orbelin::core::MakeDate;

using orbelin::test::Action;
using orbelin::test::Cell;
using orbelin::test::FramedCell;
using orbelin::test::kRed;
using orbelin::test::Label;
using orbelin::test::LabelColor;

class MainWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    dir_ = std::make_unique<QTemporaryDir>();
    settings_ = std::make_unique<SettingsStore>(dir_->filePath(QStringLiteral("Orbelin.ini")));
  }

  // Before any place is stored, the system's zone names it: TZ of
  // Yekaterinburg gives Екатеринбург at +5 (+6 in 2013), nothing is written;
  // a zone the database does not know gives the default place at Minsk's +3
  // (the old rule's +2 would rise at 8:21).
  void firstStartTakesThePlaceFromTheSystemZone_data() {
    QTest::addColumn<QByteArray>("tz");
    QTest::addColumn<int>("year");
    QTest::addColumn<QString>("sunrise");
    QTest::newRow("Yekaterinburg 2016") << QByteArray("Asia/Yekaterinburg") << 2016 << "  9 : 25";
    QTest::newRow("Yekaterinburg 2013") << QByteArray("Asia/Yekaterinburg") << 2013 << "10 : 24";
    QTest::newRow("unknown") << QByteArray("Nowhere/Atlantis") << 2016 << "  9 : 21";
  }
  void firstStartTakesThePlaceFromTheSystemZone() {
    QFETCH(QByteArray, tz);
    QFETCH(int, year);
    QFETCH(QString, sunrise);
    const QByteArray before = qgetenv("TZ");
    qputenv("TZ", tz);
    {
      MainWindow w(*settings_, Env(MakeDate(year, 1, 15)));
      QCOMPARE(Label(w, "lblSunRise"), sunrise);
    }
    qputenv("TZ", before);
    QCOMPARE(settings_->GetSetting(QStringLiteral("Zone"), QStringLiteral("none")), QStringLiteral("none"));
  }

  void createsHolidayFilesOnFirstRun() {
    {
      MainWindow w(*settings_, Env(MakeDate(2026, 12, 22)));
      QVERIFY(warnings_.isEmpty());
    }
    QCOMPARE(QFileInfo(dir_->filePath(QStringLiteral("data/Consthol.dat"))).size(), 367 * 1014);
    QCOMPARE(QFileInfo(dir_->filePath(QStringLiteral("data/Movehol.dat"))).size(), 12 * 8012);
  }

  // A data folder that cannot be made: one message naming both files and the
  // folder, and the window runs on.
  void reportsUnopenableHolidayFilesOnce() {
    QFile blocker(dir_->filePath(QStringLiteral("blocker")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    MainWindowEnv env = Env(MakeDate(2026, 12, 22));
    env.dataFolder = dir_->filePath(QStringLiteral("blocker/data")).toStdString();
    MainWindow w(*settings_, env);
    QCOMPARE(warnings_.size(), 1);
    QVERIFY(warnings_[0].contains(QStringLiteral("Consthol.dat")));
    QVERIFY(warnings_[0].contains(QStringLiteral("Movehol.dat")));
    QVERIFY(warnings_[0].contains(dir_->filePath(QStringLiteral("blocker/data"))));
    QVERIFY(warnings_[0].contains(QStringLiteral("Не удалось создать папку")));
    // The reason in Russian too, whatever the locale.
    QVERIFY2(warnings_[0].contains(QStringLiteral("(часть пути не является папкой)")), qPrintable(warnings_[0]));
    QCOMPARE(Label(w, "lblShowDay"), QStringLiteral("22"));
  }

  void cleanup() {
    warnings_.clear();
    settings_.reset();
    dir_.reset();
  }

  // Start on 22 December 2026 with empty settings, then click, step and switch.
  void navigatesAndSelects() {
    MainWindow w(*settings_, Env(MakeDate(2026, 12, 22)));
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));

    auto* year = w.findChild<QComboBox*>(QStringLiteral("cboYear"));
    auto* month = w.findChild<QComboBox*>(QStringLiteral("cboMonth"));
    QCOMPARE(year->count(), 2901);
    QCOMPARE(year->currentText(), QStringLiteral("2026"));
    QCOMPARE(month->currentText(), QStringLiteral("Декабрь"));
    QCOMPARE(Label(w, "lblStyle"), QStringLiteral("Новый стиль"));
    QCOMPARE(Label(w, "lblNameCal"), QStringLiteral("Православный календарь"));
    QVERIFY(Action(w, "menuMonday")->isChecked());
    QVERIFY(Action(w, "menuPrav")->isChecked());
    // December 2026 begins on a Tuesday: day 1 in cell 1, today framed.
    QCOMPARE(Cell(w, 1)->Caption(), QStringLiteral("1"));
    QVERIFY(Cell(w, 22)->Framed());
    QCOMPARE(Label(w, "lblShowDay"), QStringLiteral("22"));
    QCOMPARE(Label(w, "lblShowWeekDay"), QStringLiteral("Вторник"));
    QCOMPARE(Label(w, "lblPaskhaPrav"), QStringLiteral("12 апреля"));
    QCOMPARE(Label(w, "lblPaskhaCat"), QStringLiteral("5 апреля"));
    // Sunday 27 December is red.
    QCOMPARE(Cell(w, 27)->Color(), kRed);

    // Click Sunday the 27th: the panel follows, in red.
    QTest::mouseClick(Cell(w, 27), Qt::LeftButton);
    QVERIFY(Cell(w, 27)->Framed());
    QVERIFY(!Cell(w, 22)->Framed());
    QCOMPARE(Label(w, "lblShowDay"), QStringLiteral("27"));
    QCOMPARE(Label(w, "lblShowWeekDay"), QStringLiteral("Воскресенье"));
    QCOMPARE(LabelColor(w, "lblShowDay"), kRed);
    QCOMPARE(w.State().selectedDate, MakeDate(2026, 12, 27));

    // Month up wraps to January of the same year; the panel stays.
    QTest::mouseClick(w.findChild<QToolButton*>(QStringLiteral("imgMUp")), Qt::LeftButton);
    QCOMPARE(month->currentText(), QStringLiteral("Январь"));
    QCOMPARE(year->currentText(), QStringLiteral("2026"));
    QCOMPARE(Label(w, "lblShowDay"), QStringLiteral("27"));
    QCOMPARE(FramedCell(w), -1);
    // January 2026 begins on a Thursday.
    QCOMPARE(Cell(w, 3)->Caption(), QStringLiteral("1"));

    // Year up and down.
    QTest::mouseClick(w.findChild<QToolButton*>(QStringLiteral("imgYUp")), Qt::LeftButton);
    QCOMPARE(year->currentText(), QStringLiteral("2027"));
    QCOMPARE(Cell(w, 4)->Caption(), QStringLiteral("1"));  // 1 January 2027 is a Friday
    QTest::mouseClick(w.findChild<QToolButton*>(QStringLiteral("imgYDown")), Qt::LeftButton);
    QTest::mouseClick(w.findChild<QToolButton*>(QStringLiteral("imgYDown")), Qt::LeftButton);
    QCOMPARE(year->currentText(), QStringLiteral("2025"));

    // Typed years: "25" gives 100, "5000" gives 3000.
    TypeYear(year, QStringLiteral("25"));
    QCOMPARE(year->currentText(), QStringLiteral("100"));
    QCOMPARE(year->currentIndex(), 0);
    TypeYear(year, QStringLiteral("5000"));
    QCOMPARE(year->currentText(), QStringLiteral("3000"));
    QTest::mouseClick(w.findChild<QToolButton*>(QStringLiteral("imgYUp")), Qt::LeftButton);
    QCOMPARE(year->currentText(), QStringLiteral("100"));

    // Back to today, then the old style: 22 December is 9 December old style.
    QTest::mouseClick(w.findChild<QPushButton*>(QStringLiteral("cmdToday")), Qt::LeftButton);
    QCOMPARE(Label(w, "lblShowDay"), QStringLiteral("22"));
    Action(w, "menuJuly")->trigger();
    QCOMPARE(Label(w, "lblStyle"), QStringLiteral("Старый стиль"));
    QVERIFY(Action(w, "menuJuly")->isChecked());
    QVERIFY(!Action(w, "menuGrig")->isChecked());
    QCOMPARE(month->currentText(), QStringLiteral("Декабрь"));
    QCOMPARE(Label(w, "lblShowDay"), QStringLiteral("9"));
    QCOMPARE(Label(w, "lblShowWeekDay"), QStringLiteral("Вторник"));
    QCOMPARE(Label(w, "lblPaskhaPrav"), QStringLiteral("30 марта"));
    QCOMPARE(Label(w, "lblPaskhaCat"), QStringLiteral("23 марта"));
    QVERIFY(Cell(w, FramedCell(w))->Caption() == QStringLiteral("9"));
    QCOMPARE(w.State().selectedDate, MakeDate(2026, 12, 22));
    // Choosing the shown style again changes nothing.
    Action(w, "menuJuly")->trigger();
    QVERIFY(Action(w, "menuJuly")->isChecked());
    QCOMPARE(Label(w, "lblStyle"), QStringLiteral("Старый стиль"));

    // Sunday-first weeks: the "Вс" caption moves to the top row.
    auto* sunCaption = w.findChild<QLabel*>(QStringLiteral("Label1_6"));
    auto* monCaption = w.findChild<QLabel*>(QStringLiteral("Label1_0"));
    QVERIFY(sunCaption->y() > monCaption->y());
    Action(w, "menuSunday")->trigger();
    QVERIFY(Action(w, "menuSunday")->isChecked());
    QVERIFY(!Action(w, "menuMonday")->isChecked());
    QCoreApplication::processEvents();
    QVERIFY(sunCaption->y() < monCaption->y());
    QCOMPARE(settings_->ReadInt(QStringLiteral("FirstWeekday"), 1), 0);
  }

  void julianLeapDayOf1900() {
    MainWindow w(*settings_, Env(MakeDate(1900, 2, 10)));
    w.SetStyle(CalendarStyle::Julian);
    auto* month = w.findChild<QComboBox*>(QStringLiteral("cboMonth"));
    QCOMPARE(month->currentText(), QStringLiteral("Январь"));  // 10 Feb new style is 29 Jan old style
    QTest::mouseClick(w.findChild<QToolButton*>(QStringLiteral("imgMUp")), Qt::LeftButton);
    const int cell29 = CellWithCaption(w, QStringLiteral("29"));
    QVERIFY(cell29 >= 0);
    QTest::mouseClick(Cell(w, cell29), Qt::LeftButton);
    QCOMPARE(w.State().selectedDate, MakeDate(1900, 3, 13));
    QCOMPARE(Label(w, "lblShowDay"), QStringLiteral("29"));
    QCOMPARE(Label(w, "lblShowMonth"), QStringLiteral("Февраль"));
    QCOMPARE(Label(w, "lblShowWeekDay"), QStringLiteral("Вторник"));  // 13 March 1900 was a Tuesday
    QVERIFY(Cell(w, cell29)->Framed());
  }

  void blockedJulianCellsOfYear100() {
    MainWindow w(*settings_, Env(MakeDate(100, 1, 20)));
    w.SetStyle(CalendarStyle::Julian);
    const auto before = w.State().selectedDate;
    QCOMPARE(Cell(w, 2)->Caption(), QStringLiteral("1"));
    QTest::mouseClick(Cell(w, 2), Qt::LeftButton);
    QTest::mouseClick(Cell(w, 3), Qt::LeftButton);
    QCOMPARE(w.State().selectedDate, before);
    QTest::mouseClick(Cell(w, 4), Qt::LeftButton);
    QCOMPARE(w.State().selectedDate, MakeDate(100, 1, 1));  // old-style 3 January 100
  }

  void restoresStoredChoices() {
    settings_->WriteInt(QStringLiteral("FirstWeekday"), 0);
    settings_->WriteBool(QStringLiteral("YearStyle"), false);
    settings_->WriteBool(QStringLiteral("Prav"), false);
    settings_->WriteBool(QStringLiteral("Cath"), true);
    {
      MainWindow w(*settings_, Env(MakeDate(2003, 1, 7)));
      QVERIFY(Action(w, "menuSunday")->isChecked());
      QVERIFY(Action(w, "menuJuly")->isChecked());
      QCOMPARE(Label(w, "lblStyle"), QStringLiteral("Старый стиль"));
      QCOMPARE(Label(w, "lblShowDay"), QStringLiteral("25"));
      QCOMPARE(Label(w, "lblShowMonth"), QStringLiteral("Декабрь"));
      QCOMPARE(Label(w, "lblShowYear"), QStringLiteral("2002"));
      QCOMPARE(Label(w, "lblNameCal"), QStringLiteral("Народный календарь"));
      QVERIFY(Action(w, "menuCath")->isChecked());
      QVERIFY(!Action(w, "menuPrav")->isChecked());
      Action(w, "menuPraz")->trigger();
      QCOMPARE(Label(w, "lblNameCal"), QStringLiteral("Праздник дня"));
      w.close();
    }
    QCOMPARE(settings_->GetSetting(QStringLiteral("Praz"), QString()), QStringLiteral("True"));
    QCOMPARE(settings_->GetSetting(QStringLiteral("Cath"), QString()), QStringLiteral("False"));
    QCOMPARE(settings_->GetSetting(QStringLiteral("YearStyle"), QString()), QStringLiteral("False"));
    QCOMPARE(settings_->GetSetting(QStringLiteral("Tray"), QString()), QStringLiteral("False"));
  }

  // Each choice is in the settings file as soon as it is made, so that an
  // end without the window's close (a logout's SIGTERM) keeps it.
  void choicesAreStoredWhenMade() {
    MainWindow w(*settings_, Env(MakeDate(2026, 12, 22)));
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    const auto stored = [this](const char* key) {
      return SettingsStore(dir_->filePath(QStringLiteral("Orbelin.ini")))
          .GetSetting(QString::fromLatin1(key), QStringLiteral("none"));
    };
    Action(w, "menuJuly")->trigger();
    Action(w, "menuCath")->trigger();
    QCOMPARE(stored("YearStyle"), QStringLiteral("False"));
    QCOMPARE(stored("Cath"), QStringLiteral("True"));
    QCOMPARE(stored("Prav"), QStringLiteral("False"));
    const QString before = stored("MainGeometry");
    w.resize(w.width() - 40, w.height() - 30);
    QTRY_VERIFY_WITH_TIMEOUT(stored("MainGeometry") != before, 5000);
    QVERIFY(stored("MainGeometry") != QStringLiteral("none"));
  }

  // A first start writes no settings; the close stores the window's values
  // together over the file as it is then, keeping another copy's change.
  void closeStoresOverAnotherCopysChange() {
    const QString ini = dir_->filePath(QStringLiteral("Orbelin.ini"));
    {
      MainWindow w(*settings_, Env(MakeDate(2026, 12, 22)));
      w.show();
      QVERIFY(QTest::qWaitForWindowExposed(&w));
      QVERIFY(!QFile::exists(ini));
      SettingsStore(ini).WriteInt(QStringLiteral("Dol_Gr"), 27);
      w.close();
    }
    const SettingsStore after(ini);
    QCOMPARE(after.ReadInt(QStringLiteral("Dol_Gr"), 0), 27);
    for (const char* key : {"MainGeometry", "MainSplitter", "DaySplitter"})
      QVERIFY2(!after.GetSetting(QString::fromLatin1(key), QString()).isEmpty(), key);
    QCOMPARE(after.GetSetting(QStringLiteral("Prav"), QString()), QStringLiteral("True"));
    QCOMPARE(after.GetSetting(QStringLiteral("Tray"), QString()), QStringLiteral("False"));
  }

  void oddFirstWeekdayKeepsMondayLayout() {
    settings_->WriteInt(QStringLiteral("FirstWeekday"), 5);
    MainWindow w(*settings_, Env(MakeDate(2026, 12, 22)));
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QVERIFY(Action(w, "menuSunday")->isChecked());
    auto* sun = w.findChild<QLabel*>(QStringLiteral("Label1_6"));
    auto* mon = w.findChild<QLabel*>(QStringLiteral("Label1_0"));
    QVERIFY(sun->y() > mon->y());
  }

 private:
  MainWindowEnv Env(orbelin::core::Date today) { return orbelin::test::TestEnv(*dir_, today, messages_); }

  static int CellWithCaption(MainWindow& w, const QString& caption) {
    for (int k = 0; k < 37; ++k)
      if (Cell(w, k)->Caption() == caption) return k;
    return -1;
  }
  static void TypeYear(QComboBox* year, const QString& text) {
    year->lineEdit()->selectAll();
    QTest::keyClicks(year->lineEdit(), text);
    QTest::keyClick(year->lineEdit(), Qt::Key_Return);
  }

  std::unique_ptr<QTemporaryDir> dir_;
  std::unique_ptr<SettingsStore> settings_;
  orbelin::test::Messages messages_;
  QStringList& warnings_ = messages_.shown;
};

QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
