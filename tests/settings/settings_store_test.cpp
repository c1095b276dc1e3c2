// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/settings_store.h"

#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include "settings/settings_records.h"
#include "tests/support/small_disk.h"

using orbelin::app::SettingsStore;

namespace {

QByteArray Slurp(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void Spit(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  f.write(bytes);
}

ino_t Inode(const QString& path) {
  struct stat st {};
  return stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_ino : 0;
}

// A file as a user may keep it: comments, CR LF, keys in an order of their own.
const QByteArray kUsersFile =
    "; my calendar\r\n"
    "[Settings]\r\n"
    "Tray=False\r\n"
    "# where I live\r\n"
    "Shyr_Gr=55\r\n"
    "Prav=True\r\n"
    "Show%20dates%20of%20events=1\r\n"
    "H_Po=\"3,5\"\r\n"
    "\r\n"
    "[Other]\r\n"
    "Tray=keep\r\n";

}  // namespace

class SettingsStoreTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    QLocale::setDefault(QLocale::c());
    dir_ = std::make_unique<QTemporaryDir>();
    path_ = dir_->filePath(QStringLiteral("Orbelin.ini"));
  }

  void zoneIsReadWhenTheDatabaseKnowsIt_data() {
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("read");
    QTest::newRow("a zone") << "Europe/Moscow" << "Europe/Moscow";
    QTest::newRow("blanks around") << " Asia/Tokyo " << "Asia/Tokyo";
    QTest::newRow("empty: by the rule") << "" << "";
    QTest::newRow("unknown") << "Foo/Bar" << "";
    QTest::newRow("a path") << "../../etc/passwd" << "";
  }
  void zoneIsReadWhenTheDatabaseKnowsIt() {
    QFETCH(QString, stored);
    QFETCH(QString, read);
    SettingsStore s(path_);
    QCOMPARE(orbelin::app::ReadLocation(s).zoneId, std::string());  // old settings: no key
    s.SaveSetting(QStringLiteral("zone"), stored);
    const orbelin::core::Location l = orbelin::app::ReadLocation(s);
    QCOMPARE(QString::fromStdString(l.zoneId), read);
    QCOMPARE(l.gmtOffsetHours, 2.0F);
  }

  void aPlaceIsStoredOnceAnyOfItsKeysIs() {
    SettingsStore s(path_);
    QVERIFY(!orbelin::app::HasStoredLocation(s));
    s.WriteInt(QStringLiteral("FirstWeekday"), 0);
    QVERIFY(!orbelin::app::HasStoredLocation(s));
    s.SaveSetting(QStringLiteral("h_po"), QStringLiteral("3"));
    QVERIFY(orbelin::app::HasStoredLocation(s));
    SettingsStore other(dir_->filePath(QStringLiteral("other.ini")));
    other.SaveSetting(QStringLiteral("Zone"), QString());
    QVERIFY(orbelin::app::HasStoredLocation(other));
  }

  void missingKeysReadAsDefaults() {
    SettingsStore s(path_);
    QCOMPARE(s.ReadInt(QStringLiteral("FirstWeekday"), 1), 1);
    QCOMPARE(s.ReadBool(QStringLiteral("YearStyle"), true), true);
    QCOMPARE(s.ReadBool(QStringLiteral("Cath"), false), false);
    QCOMPARE(s.ReadSingle(QStringLiteral("H_Po"), 2.0f), 2.0f);
    QCOMPARE(s.ReadByte(QStringLiteral("Dol_Min"), 34), std::uint8_t{34});
    QCOMPARE(s.GetSetting(QStringLiteral("Nothing"), QStringLiteral("x")), QStringLiteral("x"));
  }

  void keysMatchWithoutRegardToCase() {
    {
      SettingsStore s(path_);
      s.WriteBool(QStringLiteral("summertime"), false);
      s.WriteInt(QStringLiteral("FIRSTWEEKDAY"), 0);
    }
    SettingsStore s(path_);
    QCOMPARE(s.ReadBool(QStringLiteral("Summertime"), true), false);
    QCOMPARE(s.ReadInt(QStringLiteral("FirstWeekday"), 1), 0);
    // Rewriting under another spelling keeps one value, not two.
    s.WriteBool(QStringLiteral("SummerTime"), true);
    QCOMPARE(s.ReadBool(QStringLiteral("summertime"), false), true);
    QFile f(path_);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(
        QString::fromUtf8(f.readAll()).count(QStringLiteral("ummertime="), Qt::CaseInsensitive), 1);
  }

  void typedReaders_data() {
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("asInt");
    QTest::addColumn<bool>("asBool");
    QTest::addColumn<float>("asSingle");
    QTest::addColumn<int>("asByte");
    // Defaults: int 7, bool true, single 2.5, byte 9.
    QTest::newRow("True") << "True" << 7 << true << 2.5f << 9;
    QTest::newRow("false any case") << "fAlSe" << 7 << false << 2.5f << 9;
    QTest::newRow("numeric true") << "1" << 1 << true << 1.0f << 1;
    QTest::newRow("numeric zero") << "0" << 0 << false << 0.0f << 0;
    QTest::newRow("negative") << "-3" << -3 << true << -3.0f << 9;
    QTest::newRow("fraction") << "5.5" << 6 << true << 5.5f << 6;
    QTest::newRow("byte overflow") << "300" << 300 << true << 300.0f << 9;
    QTest::newRow("garbage") << "abc" << 7 << true << 2.5f << 9;
    QTest::newRow("empty") << "" << 7 << true << 2.5f << 9;
  }

  void typedReaders() {
    QFETCH(QString, stored);
    QFETCH(int, asInt);
    QFETCH(bool, asBool);
    QFETCH(float, asSingle);
    QFETCH(int, asByte);
    SettingsStore s(path_);
    s.SaveSetting(QStringLiteral("Key"), stored);
    QCOMPARE(s.ReadInt(QStringLiteral("key"), 7), asInt);
    QCOMPARE(s.ReadBool(QStringLiteral("key"), true), asBool);
    QCOMPARE(s.ReadSingle(QStringLiteral("key"), 2.5f), asSingle);
    QCOMPARE(int(s.ReadByte(QStringLiteral("key"), 9)), asByte);
  }

  void singlesFollowTheLocale() {
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    SettingsStore s(path_);
    s.WriteSingle(QStringLiteral("H_Po"), 5.5f);
    s.WriteSingle(QStringLiteral("CUwidth"), 6500.0f);
    QCOMPARE(s.GetSetting(QStringLiteral("H_Po"), QString()), QStringLiteral("5,5"));
    QCOMPARE(s.GetSetting(QStringLiteral("CUwidth"), QString()), QStringLiteral("6500"));
    QCOMPARE(s.ReadSingle(QStringLiteral("H_Po"), 0), 5.5f);
    // Text written under another locale still reads.
    s.SaveSetting(QStringLiteral("H_Po"), QStringLiteral("3.5"));
    QCOMPARE(s.ReadSingle(QStringLiteral("H_Po"), 0), 3.5f);
    QLocale::setDefault(QLocale::c());
  }

  // Every key with nonsense in it reads as the default the caller gives.
  void nonsenseReadsAsDefault_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("stored");
    const char* const kKeys[] = {"Dol_Gr",
                                 "Dol_Min",
                                 "Shyr_Gr",
                                 "Shyr_Min",
                                 "H_Po",
                                 "STMon_start",
                                 "STMon_fin",
                                 "STWeek_start",
                                 "STWeek_fin",
                                 "STDay_start",
                                 "STDay_fin",
                                 "Show dates of events",
                                 "Show ComingUp at Startup",
                                 "Show days",
                                 "ShowPrav",
                                 "ShowCath",
                                 "ShowPraz",
                                 "ControlDay",
                                 "ControlMonth"};
    const char* const kNonsense[] = {"32767", "-32768", "400",          "1e300", "nan",
                                     "inf",   "-inf",   "abc",          "",      "  ",
                                     "\"",    "0x10",   "9999999999999"};
    for (const char* key : kKeys) {
      for (const char* text : kNonsense) {
        QTest::addRow("%s=%s", key, text) << QString::fromLatin1(key) << QString::fromLatin1(text);
      }
    }
  }

  void nonsenseReadsAsDefault() {
    QFETCH(QString, key);
    QFETCH(QString, stored);
    SettingsStore s(path_);
    s.SaveSetting(key, stored);
    // 1 lies in range for every key but STDay (0..6 holds it too) and the
    // degrees; -77 lies outside every range but the degrees'.
    const bool degrees =
        key.startsWith(QStringLiteral("Dol_Gr")) || key.startsWith(QStringLiteral("Shyr_Gr"));
    const int sentinel = degrees ? 1000 : -77;
    QCOMPARE(s.ReadInt(key, sentinel), sentinel);
    QCOMPARE(s.ReadSingle(key, float(sentinel)), float(sentinel));
    QCOMPARE(int(s.ReadByte(key, 250)), 250);
  }

  void rangesOfTheLocationAndSummerTime_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("lowest");
    QTest::addColumn<int>("highest");
    QTest::newRow("Dol_Gr") << "Dol_Gr" << -180 << 180;
    QTest::newRow("Dol_Min") << "Dol_Min" << 0 << 59;
    QTest::newRow("Shyr_Gr") << "Shyr_Gr" << -90 << 90;
    QTest::newRow("Shyr_Min") << "Shyr_Min" << 0 << 59;
    QTest::newRow("H_Po") << "H_Po" << -12 << 14;
    QTest::newRow("STMon_start") << "STMon_start" << 1 << 12;
    QTest::newRow("STMon_fin") << "stmon_fin" << 1 << 12;
    QTest::newRow("STWeek_start") << "STWeek_start" << 1 << 5;
    QTest::newRow("STWeek_fin") << "STWeek_fin" << 1 << 5;
    QTest::newRow("STDay_start") << "STDay_start" << 0 << 6;
    QTest::newRow("STDay_fin") << "STDay_fin" << 0 << 6;
    QTest::newRow("Show days") << "Show days" << 1 << 365;
    QTest::newRow("ControlDay") << "ControlDay" << 0 << 31;
    QTest::newRow("ControlMonth") << "ControlMonth" << 0 << 12;
  }

  void rangesOfTheLocationAndSummerTime() {
    QFETCH(QString, key);
    QFETCH(int, lowest);
    QFETCH(int, highest);
    SettingsStore s(path_);
    for (const int v : {lowest, highest}) {
      s.WriteInt(key, v);
      QCOMPARE(s.ReadInt(key, 4242), v);
    }
    for (const int v : {lowest - 1, highest + 1}) {
      s.WriteInt(key, v);
      QCOMPARE(s.ReadInt(key, 4242), 4242);
    }
  }

  // The records the astronomy uses never carry a value out of range.
  void recordsReadTheirDefaultsForNonsense() {
    Spit(path_,
         "[Settings]\nDol_Gr=32767\nDol_Min=200\nShyr_Gr=-91\nShyr_Min=60\nH_Po=nan\n"
         "STMon_start=13\nSTMon_fin=0\nSTWeek_start=0\nSTWeek_fin=6\nSTDay_start=7\n"
         "STDay_fin=-1\nSummertime=maybe\n");
    SettingsStore s(path_);
    const orbelin::core::Location l = orbelin::app::ReadLocation(s);
    const orbelin::core::Location d;
    QCOMPARE(l.longitudeDegrees, d.longitudeDegrees);
    QCOMPARE(l.longitudeMinutes, d.longitudeMinutes);
    QCOMPARE(l.latitudeDegrees, d.latitudeDegrees);
    QCOMPARE(l.latitudeMinutes, d.latitudeMinutes);
    QCOMPARE(l.gmtOffsetHours, d.gmtOffsetHours);
    const orbelin::core::SummerTimeRule r = orbelin::app::ReadSummerTimeRule(s);
    const orbelin::core::SummerTimeRule rd;
    QCOMPARE(r.observed, rd.observed);
    QCOMPARE(r.startMonth, rd.startMonth);
    QCOMPARE(r.endMonth, rd.endMonth);
    QCOMPARE(r.startWeek, rd.startWeek);
    QCOMPARE(r.endWeek, rd.endWeek);
    QCOMPARE(r.startWeekday, rd.startWeekday);
    QCOMPARE(r.endWeekday, rd.endWeekday);
  }

  // Storing what is already there writes nothing: not a byte, not a new file.
  void unchangedValuesLeaveTheFileAlone() {
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    Spit(path_, kUsersFile);
    const ino_t before = Inode(path_);
    {
      SettingsStore s(path_);
      s.WriteBool(QStringLiteral("Tray"), false);
      s.WriteBool(QStringLiteral("prav"), true);
      s.WriteInt(QStringLiteral("Show dates of events"), 1);
      s.WriteBool(QStringLiteral("Show dates of events"), true);
      s.WriteInt(QStringLiteral("Shyr_Gr"), 55);
      s.WriteSingle(QStringLiteral("H_Po"), 3.5f);
      s.SaveSetting(QStringLiteral("SHYR_GR"), QStringLiteral("55"));
      QVERIFY(s.WriteOk());
    }
    QCOMPARE(Slurp(path_), kUsersFile);
    QCOMPARE(Inode(path_), before);
    QLocale::setDefault(QLocale::c());
  }

  // A change replaces that value's line alone; a new key joins the end of
  // the section with the file's own line end.
  void aChangeEditsOneLine() {
    Spit(path_, kUsersFile);
    {
      SettingsStore s(path_);
      s.WriteBool(QStringLiteral("tray"), true);
      s.WriteInt(QStringLiteral("FirstWeekday"), 0);
    }
    QByteArray expected = kUsersFile;
    expected.replace("[Settings]\r\nTray=False", "[Settings]\r\nTray=True");
    expected.replace("H_Po=\"3,5\"\r\n", "H_Po=\"3,5\"\r\nFirstWeekday=0\r\n");
    QCOMPARE(Slurp(path_), expected);

    // A last line ended by a CR alone, which ends a line as LF does (found
    // by fuzzing: the new key was glued to that line and lost).
    Spit(path_, "[Settings]\r\nTray=False\r");
    SettingsStore(path_).WriteInt(QStringLiteral("Show days"), 9);
    QCOMPARE(Slurp(path_), QByteArray("[Settings]\r\nTray=False\rShow%20days=9\r\n"));
    QCOMPARE(SettingsStore(path_).ReadInt(QStringLiteral("show days"), 7), 9);

    // A file without the section, or without a last line end.
    Spit(path_, "; only a comment");
    SettingsStore(path_).WriteInt(QStringLiteral("Show days"), 9);
    QCOMPARE(Slurp(path_), QByteArray("; only a comment\n\n[Settings]\nShow%20days=9\n"));
  }

  // Every text reads back as written, and a file QSettings wrote reads too.
  void textsReadBackExactly() {
    const QString kTexts[] = {QStringLiteral("a,b"),
                              QStringLiteral(" padded "),
                              QStringLiteral("quote \" and \\ back"),
                              QStringLiteral("two\nlines\r"),
                              QStringLiteral("Минск"),
                              QStringLiteral("@at"),
                              QStringLiteral(";x"),
                              QStringLiteral("#x=y"),
                              QStringLiteral("\u0001\uFEFFx"),  // U+FEFF right after an escape
                              QString()};
    {
      SettingsStore s(path_);
      int n = 0;
      for (const QString& t : kTexts) s.SaveSetting(QStringLiteral("Text%1").arg(n++), t);
    }
    SettingsStore s(path_);
    int n = 0;
    for (const QString& t : kTexts)
      QCOMPARE(s.GetSetting(QStringLiteral("Text%1").arg(n++), QStringLiteral("?")), t);

    const QString qtPath = dir_->filePath(QStringLiteral("qt.ini"));
    {
      QSettings q(qtPath, QSettings::IniFormat);
      n = 0;
      for (const QString& t : kTexts) q.setValue(QStringLiteral("Settings/Text%1").arg(n++), t);
      q.setValue(QStringLiteral("Settings/Show dates of events"), QStringLiteral("0"));
    }
    SettingsStore fromQt(qtPath);
    n = 0;
    for (const QString& t : kTexts) {
      QCOMPARE(fromQt.GetSetting(QStringLiteral("text%1").arg(n++), QStringLiteral("?")), t);
    }
    QCOMPARE(fromQt.ReadInt(QStringLiteral("Show dates of events"), 1), 0);
  }

  // A folder that cannot take the file: the write says so, reads go on.
  void unwritableFolder() {
    const QString blocked = dir_->filePath(QStringLiteral("file"));
    Spit(blocked, "x");
    SettingsStore s(blocked + QStringLiteral("/Orbelin.ini"));
    s.WriteInt(QStringLiteral("Show days"), 9);
    QVERIFY(!s.WriteOk());
    // In effect until the program ends, as the message says; not in the file.
    QCOMPARE(s.ReadInt(QStringLiteral("Show days"), 7), 9);
    QCOMPARE(SettingsStore(blocked + QStringLiteral("/Orbelin.ini")).ReadInt(QStringLiteral("Show days"), 7), 7);
    // And an Orbelin.ini that is a folder.
    const QString folder = dir_->filePath(QStringLiteral("Orbelin.ini"));
    QVERIFY(QDir().mkpath(folder));
    SettingsStore f(folder);
    QCOMPARE(f.ReadInt(QStringLiteral("Show days"), 7), 7);
    f.WriteInt(QStringLiteral("Show days"), 9);
    QVERIFY(!f.WriteOk());
    // And a named pipe, which must not block the read (found by fuzzing).
    const QString pipe = dir_->filePath(QStringLiteral("pipe.ini"));
    QVERIFY(::mkfifo(QFile::encodeName(pipe).constData(), 0600) == 0);
    SettingsStore p(pipe);
    QCOMPARE(p.ReadInt(QStringLiteral("Show days"), 7), 7);
    p.WriteInt(QStringLiteral("Show days"), 9);
    QVERIFY(!p.WriteOk());
    QVERIFY(p.WriteError().contains(pipe));
  }

  // A batch writes its values together when it ends, over the file as it is
  // then: another copy's change of another key meanwhile stays. Nothing is
  // written while the batch is open, but its values read back at once.
  void aBatchStoresItsValuesInOneWrite() {
    Spit(path_, kUsersFile);
    SettingsStore s(path_);
    {
      const SettingsStore::Batch batch(s);
      s.WriteBool(QStringLiteral("tray"), true);
      s.WriteInt(QStringLiteral("Show days"), 12);
      s.SaveSetting(QStringLiteral("Zone"), QStringLiteral("Europe/Minsk"));
      s.WriteInt(QStringLiteral("SHOW DAYS"), 14);  // the later value of a key wins
      s.WriteInt(QStringLiteral("Shyr_Gr"), 55);    // held already: no change
      {
        const SettingsStore::Batch inner(s);  // nested batches write once, at the outer end
        s.WriteBool(QStringLiteral("Prav"), false);
      }
      QCOMPARE(Slurp(path_), kUsersFile);
      QCOMPARE(s.ReadInt(QStringLiteral("show days"), 7), 14);
      QCOMPARE(s.ReadBool(QStringLiteral("Prav"), true), false);
      SettingsStore(path_).WriteInt(QStringLiteral("Dol_Gr"), 27);  // the other copy
    }
    QVERIFY(s.WriteOk());
    QCOMPARE(Slurp(path_), QByteArray("; my calendar\r\n"
                                      "[Settings]\r\n"
                                      "Tray=True\r\n"
                                      "# where I live\r\n"
                                      "Shyr_Gr=55\r\n"
                                      "Prav=False\r\n"
                                      "Show%20dates%20of%20events=1\r\n"
                                      "H_Po=\"3,5\"\r\n"
                                      "Dol_Gr=27\r\n"
                                      "Show%20days=14\r\n"
                                      "Zone=\"Europe/Minsk\"\r\n"
                                      "\r\n"
                                      "[Other]\r\n"
                                      "Tray=keep\r\n"));
    QCOMPARE(s.ReadInt(QStringLiteral("Dol_Gr"), 0), 27);

    // A batch of values the file holds already leaves it alone.
    const ino_t before = Inode(path_);
    {
      const SettingsStore::Batch batch(s);
      s.WriteInt(QStringLiteral("Show days"), 14);
      s.WriteBool(QStringLiteral("Tray"), true);
    }
    QCOMPARE(Inode(path_), before);

    // A batch that cannot be stored keeps the old file, is told once, stays
    // in effect for the run and is stored with the next write that can be.
    const QString readOnly = dir_->filePath(QStringLiteral("ro.ini"));
    Spit(readOnly, kUsersFile);
    QVERIFY(::chmod(QFile::encodeName(readOnly).constData(), 0444) == 0);
    SettingsStore r(readOnly);
    QStringList told;
    r.OnFirstWriteFailure([&told](const QString& text) { told << text; });
    {
      const SettingsStore::Batch batch(r);
      r.WriteBool(QStringLiteral("Tray"), true);
      r.WriteInt(QStringLiteral("Show days"), 12);
    }
    QVERIFY(!r.WriteOk());
    QCOMPARE(r.WriteError(),
             QStringLiteral("Не удалось записать файл %1: Файл только для чтения").arg(readOnly));
    QCOMPARE(told.size(), 1);
    QCOMPARE(Slurp(readOnly), kUsersFile);
    QCOMPARE(r.ReadBool(QStringLiteral("Tray"), false), true);
    QCOMPARE(r.ReadInt(QStringLiteral("Show days"), 7), 12);
    // The same value again is tried again; once the file can be written,
    // the held values go with it.
    r.WriteBool(QStringLiteral("Tray"), true);
    QCOMPARE(told.size(), 1);
    QVERIFY(::chmod(QFile::encodeName(readOnly).constData(), 0644) == 0);
    r.WriteBool(QStringLiteral("Tray"), true);
    QVERIFY(r.WriteOk());
    const SettingsStore again(readOnly);
    QCOMPARE(again.ReadBool(QStringLiteral("Tray"), false), true);
    QCOMPARE(again.ReadInt(QStringLiteral("Show days"), 7), 12);
  }

  // A file saved by an editor that starts UTF-8 with a byte-order mark.
  void byteOrderMarkIsReadPastAndKept() {
    Spit(path_, "\xEF\xBB\xBF[Settings]\nShyr_Gr=55\n");
    SettingsStore s(path_);
    QCOMPARE(s.ReadInt(QStringLiteral("Shyr_Gr"), 0), 55);
    s.WriteInt(QStringLiteral("Dol_Gr"), 37);
    QCOMPARE(Slurp(path_), QByteArray("\xEF\xBB\xBF[Settings]\nShyr_Gr=55\nDol_Gr=37\n"));
  }

  // A write that cannot be stored leaves the old bytes, says which file and
  // why, and is told once however many changes fail after it.
  void failedWritesKeepTheFileAndAreToldOnce() {
    QTemporaryDir small;
    orbelin::test::SmallDisk disk(small.filePath(QStringLiteral("disk")).toStdString(), 64);
    const QString full = QString::fromStdString(disk.Folder()) + QStringLiteral("/Orbelin.ini");
    const QString readOnly = dir_->filePath(QStringLiteral("ro/Orbelin.ini"));
    QVERIFY(QDir().mkpath(dir_->filePath(QStringLiteral("ro"))));
    Spit(readOnly, kUsersFile);
    QVERIFY(::chmod(QFile::encodeName(readOnly).constData(), 0444) == 0);
    const struct {
      QString path;
      const char* reason;
    } cases[] = {
        {readOnly, "Файл только для чтения"},
        {full, "На устройстве не осталось свободного места"},
    };
    for (const auto& c : cases) {
      if (c.path == full && !disk.Why().empty()) {
        qWarning("full disk case skipped: %s", disk.Why().c_str());
        continue;
      }
      if (c.path == full) {
        Spit(full, kUsersFile);
        disk.Fill(0);
      }
      QStringList told;
      SettingsStore s(c.path);
      s.OnFirstWriteFailure([&told](const QString& text) { told << text; });
      s.WriteBool(QStringLiteral("Tray"), true);
      s.WriteInt(QStringLiteral("Show days"), 12);
      QVERIFY(!s.WriteOk());
      QCOMPARE(s.WriteError(), QStringLiteral("Не удалось записать файл %1: %2").arg(c.path, QString::fromUtf8(c.reason)));
      QCOMPARE(told.size(), 1);
      QVERIFY2(told.front().contains(c.path), qPrintable(told.front()));
      QCOMPARE(Slurp(c.path), kUsersFile);
      // What could not be stored is not read back as stored either.
      QCOMPARE(SettingsStore(c.path).ReadBool(QStringLiteral("Tray"), true), false);
    }
  }

 private:
  std::unique_ptr<QTemporaryDir> dir_;
  QString path_;
};

QTEST_GUILESS_MAIN(SettingsStoreTest)
#include "settings_store_test.moc"
