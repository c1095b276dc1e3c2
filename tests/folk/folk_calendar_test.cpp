// SPDX-License-Identifier: GPL-3.0-or-later
#include "folk/folk_calendar.h"

#include <gtest/gtest.h>

#include <string>

#include "folk/folk_table.h"

namespace orbelin::folk {
namespace {

// The sayings as the folk calendar's rules give them.
const std::string kNewYear =
    "Как Новый год встретишь, так он и пройдет. Каков первый день Нового года, таков и первый "
    "день лета. Если на Новый год небо звездное — жди хорошего урожая.";
const std::string kApril =
    "Первого апреля не соврешь, когда еще времечко найдешь? Апрельское тепло ненадейчиво. В "
    "апреле земля преет. Если встретишь в апреле белого зайца, снег еще выпадет.";
const std::string kMeatfare =
    "Начинается Масленица: честный, веселый, широкий, всемирный праздник. Не житье, а "
    "Масленица: неделю гуляет. Масленица объедуха, деньгам приберуха, тридцати братьев "
    "сестра, сорока бабушек внучка, трех матерей дочка.";
const std::string kForgiveness =
    "Проводы Масленицы. Не все коту масленица, придет и Великий пост. Отдадим почтенье на "
    "Сырной в воскресенье.";
const std::string kLent =
    "Пришел пост, редька да хрен, да книга Ефрем. Заговляюсь на хрен, на редьку да на белую "
    "капусту. Великий пост всем прижал хвост. В Чистый понедельник рот полощат.";
const std::string kIvan =
    "В Иванов день птицы гнезда обретают. Воробьи галдят — места для гнезд делят. На реках "
    "хороший клев. Рога луны яркие и крутые — жди холодов.";
const std::string kIvanGolovasty =
    "С Иванова дня — медвяны (вредные) росы, поражающие растения ржавчиной. Лечебные зелья "
    "кладут под Иванову росу. Если в этот день на рябине много цветов, то будет хороший "
    "урожай хлеба.";
const std::string kLazarus =
    "Св. Лазарь за вербой лазил. Если погода установилась — лето будет сухое. Если в гнездах "
    "яичек меньше, чем обычно, год будет неурожайным. На Лазареву субботу сеют горох.";
const std::string kPalm =
    "В Вербное воскресенье посещают церковь и освящают там прутики вербы. Освященная верба "
    "хранится в течение года за образами. Вербная: верба хлест, бьет до слез: не я бью, верба "
    "бьет; верба красна бьет напрасно; верба бела бьет за дело. В этот день запекают в хлеб "
    "шишечки вербы и скармливают скотине, особенно больной. Почки освященной вербы надо есть "
    "бесплодным женщинам. Если на Вербной — мороз, яровые будут хороши. Плотва трется в "
    "первый раз на Вербной.";
const std::string kThursday =
    "Великий четверг считается днем обновления всего крестьянского хозяйства. В этот день "
    "хозяйки ставили под икону зерно, хлеб и соль и оставляли до первого дня Пасхи. В Великий "
    "четверг обязательно надо вымыться в бане до восхода солнца. Кто в Великий четверг рано и "
    "легко встает, тот встает рано и целый год. В Великий четверг холодно — весна до седьмой "
    "недели холодна, а коли дождь — мокрая. В Великий четверг приговаривают: «Мороз, мороз, не "
    "бей наш овес!» Каково в Великий четверг, таково и на Вознесенье. Четверговая соль "
    "целебна. В Чистый четверг золу выносят в курятник, чтоб куры неслись. Печная зола со "
    "Страстного четверга, пятницы и субботы охраняет капусту от червей.";
const std::string kPascha =
    "В день Пасхи на столе появляется скоромь: творог, крашеные яйца. В Светлый праздник "
    "огня в домах не разводят, с вечера не гасят. Кто проспит заутреню в первый день Святой, "
    "того в понедельник обливают водой либо купают. Погода на Пасху определяет погоду на "
    "год. Если в первый день Пасхи темная, пасмурная ночь — это к урожайному году. Светлая "
    "ночь и гогот прилетающих журавлей — к неурожаю. Звездная ночь на Святую обещает, что куры "
    "будут хорошо нестись, а пасмурная ночь — к хорошему удою. На Святую освящали в церкви "
    "жареного поросенка, а потом его косточки зарывали в поле, чтобы уберечь поле от града.";
const std::string kRadonitsa =
    "На Радоницу приносят на кладбище лепешки, пироги, крашеные яйца, вино и поминают "
    "усопших. На могиле оставляют два-три красных яйца, кусок пирога, горсточку конфет.";
const std::string kAscension =
    "С Вознесения весна уступает дорогу лету. На Вознесенье завивают березку: не завянет до "
    "Троицы — проживет хорошо этот год тот, на кого она завита, а девка до году выйдет "
    "замуж. На Вознесенье пироги с зеленым луком.";
const std::string kTrinity =
    "В этот день надо смотреть, откуда ветры дуют поутру. Дует ветер с гнилого угла "
    "(северо-западный) — жди ненастья. Ветер с востока сулит повальные болезни. Сиверок "
    "рожь дождями заливает.";
const std::string kSpirit =
    "До Св. Духа не снимают кожуха, а пришел Св. Дух — опять за кожух; или: После Св. Духа "
    "кожуха не мечи, а хоть за рукав да волочи!";

// Each saying is one line of the given length in characters.
TEST(FolkSayings, Lengths) {
  struct Case {
    const std::string& text;
    std::size_t characters;
  };
  const Case kCases[] = {
      {kNewYear, 154},   {kApril, 162},    {kMeatfare, 213},      {kForgiveness, 106},
      {kLent, 161},      {kIvan, 139},     {kIvanGolovasty, 182}, {kLazarus, 168},
      {kPalm, 455},      {kThursday, 674}, {kPascha, 604},        {kRadonitsa, 163},
      {kAscension, 213}, {kTrinity, 184},  {kSpirit, 128},
  };
  for (const Case& c : kCases) {
    std::size_t characters = 0;
    for (char byte : c.text) {
      if ((static_cast<unsigned char>(byte) & 0xC0) != 0x80) ++characters;  // not a continuation
    }
    EXPECT_EQ(characters, c.characters) << c.text;
  }
}

std::string EntryOf(int month, int day) {
  const std::optional<FolkEntry> entry = FolkMonthEntry(month, day);
  return entry ? FolkEntryText(*entry) : std::string();
}

// before + the entry of key month and day (0: none) + after.
struct Case {
  int year, month, day;  // old style
  int paschaYear;
  std::string before;
  int keyMonth, keyDay;
  std::string after;
  const char* why;
};

// Pascha, old style: 2003 14 April, 2024 22 April (Julian computus). In 2024
// the cheese-fare week runs from Monday 27 February to Saturday 3 March, and
// Forgiveness Sunday is 4 March (new style 17 March).
const Case kCases[] = {
    // Fixed days, keyed by old style + 13.
    {2003, 12, 25, 2004, "", 1, 7, "", "Nativity"},
    {1500, 12, 25, 1501, "", 1, 7, "", "Nativity in a year of difference 10"},
    {2024, 2, 16, 2024, "", 2, 29, "", "the key date is the leap day"},
    {2023, 2, 16, 2023, "", 3, 1, "", "a common year has no leap day"},
    {2003, 1, 4, 2003, "", 0, 0, "", "no entry and no rule"},
    // Civil days, by the new style of the day's own year.
    {2002, 12, 19, 2003, "Новый год.\r" + kNewYear + "\r", 0, 0, "",
     "New Year, no 1 January entry"},
    {2099, 12, 19, 2100, "Новый год.\r" + kNewYear + "\r", 0, 0, "", "New Year 2100"},
    {2003, 3, 19, 2003, "", 4, 1, "\r" + kApril, "1 April"},
    {1800, 3, 20, 1800, "", 4, 2, "\r" + kApril, "1 April 1800, difference 12"},
    {2100, 3, 18, 2100, "", 3, 31, "\r" + kApril, "1 April 2100, difference 14"},
    // The Maslenitsa week, day by day.
    {2024, 2, 26, 2024, kMeatfare + "\r", 3, 10, "", "Meat-fare Sunday"},
    {2024, 2, 27, 2024, "Масленица:\rПонедельник — «встреча» — первые блины.\r", 0, 0, "",
     "Monday (no 11 March entry)"},
    {2024, 2, 28, 2024, "Масленица:\rВторник — «заигрыши» — катание с гор.\r", 3, 12, "", "Tuesday"},
    {2024, 2, 29, 2024, "Масленица:\rСреда — «лакомка» — приглашение зятя к теще.\r", 3, 13, "",
     "Wednesday, the Julian leap day"},
    {2024, 3, 1, 2024, "Масленица:\rШирокий четверг — кулачные бои.\r", 3, 14, "", "Thursday"},
    {2024, 3, 2, 2024, "Масленица:\rПятница — тещины вечерки.\r", 3, 15, "", "Friday"},
    {2024, 3, 3, 2024, "Масленица:\rСуббота — золовкины посиделки.\r", 0, 0, "",
     "Saturday (no 16 March entry)"},
    {2024, 3, 4, 2024, "Прощеное воскресенье:\r" + kForgiveness + "\r", 3, 17, "",
     "Forgiveness Sunday: the fasts say \"пост\" in lower case"},
    {2024, 3, 5, 2024, "Начало Великого поста.\r" + kLent + "\r", 3, 18, "", "the day after"},
    // 1900 is leap only in the Julian calendar: the week keeps its weekdays.
    {1900, 2, 14, 1900, "Масленица:\rПонедельник — «встреча» — первые блины.\r", 2, 27, "",
     "Monday 1900"},
    {1900, 2, 19, 1900, "Масленица:\rСуббота — золовкины посиделки.\r", 0, 0, "",
     "Saturday 1900: key 3 March counted over the Julian leap day, no entry"},
    // Two rules on one day: the later rule's text comes first.
    {2003, 2, 24, 2003,
     "Иванов день.\r" + kIvan + "\rПрощеное воскресенье:\r" + kForgiveness + "\r", 0, 0, "",
     "first and second finding on Forgiveness Sunday"},
    {2003, 2, 25, 2003, "Начало Великого поста.\r" + kLent + "\r", 3, 10, "", "Clean Monday 2003"},
    {2024, 2, 24, 2024, "Иванов день.\r" + kIvan + "\r", 0, 0, "", "first and second finding"},
    {2024, 5, 25, 2024, "День Ивана Головастого.\r" + kIvanGolovasty + "\r", 0, 0, "",
     "third finding"},
    // Holy Week, Pascha and the feasts after it.
    {2024, 4, 14, 2024, "Лазарева суббота.\r" + kLazarus + "\r", 4, 27, "", "Lazarus Saturday"},
    {2024, 4, 15, 2024, "Вербное воскресенье.\r" + kPalm + "\r", 4, 28, "", "Palm Sunday"},
    {2024, 4, 18, 2024, "Страстная среда.\rВ Страстную среду обливают скотину снеговой водой.\r", 5,
     1, "", "Holy Wednesday"},
    {2024, 4, 19, 2024, "Великий четверток.\r" + kThursday + "\r", 5, 2, "", "Holy Thursday"},
    {2024, 4, 22, 2024, "Пасха.\r" + kPascha + "\r", 5, 5, "", "Pascha"},
    {2024, 5, 1, 2024, "Радоница.\rДень поминовения усопших.\r" + kRadonitsa + "\r", 5, 14, "",
     "Radonitsa"},
    {2024, 5, 16, 2024, "В Преполовение крестный ход и молебствие на полях.\r", 5, 29, "",
     "Mid-Pentecost"},
    {2024, 5, 23, 2024, "", 6, 5, "", "apodosis of Mid-Pentecost: one blank, no rule"},
    {2024, 5, 31, 2024, "Вознесение.\r" + kAscension + "\r", 6, 13, "", "Ascension"},
    {2024, 6, 1, 2024, "", 6, 14, "", "afterfeast of the Ascension: no rule"},
    {2024, 6, 3, 2024,
     "Седьмая неделя по Святой: Русальная, Зеленая, Семик.\rВ Русальную завивают венки. В Семик "
     "сей ячмень!\r",
     6, 16, "", "Sunday of the Fathers"},
    {2024, 6, 10, 2024, "Троица.\r" + kTrinity + "\r", 6, 23, "", "Trinity"},
    {2024, 6, 11, 2024, "Духов день.\r" + kSpirit + "\r", 6, 24, "", "Day of the Holy Spirit"},
    {2003, 10, 19, 2003, "Дмитрова суббота — кутейникам работа.\r", 11, 1, "",
     "Demetrius Saturday, a week before 8 November, a Saturday"},
};

TEST(FolkDayText, Days) {
  for (const Case& c : kCases) {
    const std::string expected =
        c.before + (c.keyMonth ? EntryOf(c.keyMonth, c.keyDay) : std::string()) + c.after;
    EXPECT_EQ(FolkDayText(core::MakeDate(c.year, c.month, c.day), c.paschaYear), expected)
        << c.year << "-" << c.month << "-" << c.day << " " << c.why;
  }
}

// Julian leap days of century years, asked as exact old-style dates. The
// February days of 1900 and 2100 key as in every Julian leap year (16 February
// is keyed 29 February); Clean Monday follows old-style 29 February in 2100
// (Pascha 18 April, P - 49 on 29 February).
TEST(FolkDayText, CenturyLeapDays) {
  struct Case {
    int year, month, day;  // old style
    std::string before;
    int keyMonth, keyDay;
    const char* why;
  };
  const Case kCases[] = {
      {2100, 2, 29, "Прощеное воскресенье:\r" + kForgiveness + "\r", 3, 13,
       "Forgiveness Sunday 2100"},
      {2100, 3, 1, "Начало Великого поста.\r" + kLent + "\r", 3, 14, "Clean Monday 2100"},
      {2100, 2, 16, "", 2, 29, "the leap-day entry"},
      {1900, 2, 16, "Масленица:\rСреда — «лакомка» — приглашение зятя к теще.\r", 2, 29,
       "Wednesday of the cheese-fare week 1900"},
      {1900, 2, 29, "", 3, 13, "Lent, P - 40"},
      {1900, 3, 1, "", 3, 14, "the day after"},
  };
  for (const Case& c : kCases) {
    const core::OldStyleDate j = core::OldStyleDateFrom(c.year, c.month, c.day);
    EXPECT_EQ(FolkDayText(j, c.year), c.before + EntryOf(c.keyMonth, c.keyDay))
        << c.year << "-" << c.month << "-" << c.day << " " << c.why;
  }
}

// Whole texts, entries included.
TEST(FolkDayText, WholeTexts) {
  struct Literal {
    int year, month, day;  // old style
    int paschaYear;
    std::string expected;
    const char* why;
  };
  const Literal kLiterals[] = {
      {1799, 12, 21, 1800,
       "Новый год.\r" + kNewYear +
           "\rДень Петра митрополита.\rСвятителю Петру молятся о здравии и от всякой хвори. Мороз "
           "крепчает, пурга метет без удержу. Если на Петра иней лег на деревья — жди теплой "
           "погоды. Глубокий снег в полях — к хорошему урожаю хлеба.",
       "civil 1 January 1800 (difference 11) with the 3 January entry"},
      {2003, 12, 28, 2004, "Домочадцев день.", "heading only"},
      {2003, 3, 7, 2003, "Пасмурная погода к ночи — будет заморозок.", "saying only"},
      {2003, 1, 8, 2003,
       "Василисы зимние.\nЕмельяны-перезимники.\rНа Василису бабы собираются на посиделки: "
       "прядут, вяжут и судачат о женихах. Емельян-перезимник: оттепели мешаются с морозами, "
       "зима то уходит, то возвращается. Если в этот день метель — быть метелям до самой "
       "масленицы.",
       "two headings"},
      {2024, 2, 16, 2024, "День Даниила Новичка.\rДаниил Новичок умылся и нас дождем умоет.",
       "the leap day"},
  };
  for (const Literal& c : kLiterals) {
    EXPECT_EQ(FolkDayText(core::MakeDate(c.year, c.month, c.day), c.paschaYear), c.expected)
        << c.year << "-" << c.month << "-" << c.day << " " << c.why;
  }
}

TEST(ContainsIgnoringCase, Texts) {
  struct Case {
    const char* text;
    const char* fragment;
    bool expected;
  };
  const Case kCases[] = {
      {"Заговенье на Великий пост", "Заговенье на Великий Пост", true},
      {"ДЕНЬ СВЯТОЙ ТРОИЦЫ\rПЯТИДЕСЯТНИЦА", "день святой троицы", true},
      {"Первое (IV) и второе (452)", "первое (iv) и второе", true},
      {"ЁЛКА", "ёлка", true},
      {"ёлка", "елка", false},
      {"Отдание праздника Преполовение Пятидесятницы", "Преполовение  Пятидесятницы", false},
      {"Попразднство праздника Вознесения Господня", "Вознесение", false},
      {"", "а", false},
      {"а", "", true},
  };
  for (const Case& c : kCases) {
    EXPECT_EQ(ContainsIgnoringCase(c.text, c.fragment), c.expected)
        << c.text << " / " << c.fragment;
  }
}

}  // namespace
}  // namespace orbelin::folk
