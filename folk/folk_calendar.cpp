// SPDX-License-Identifier: GPL-3.0-or-later
#include "folk/folk_calendar.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <array>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <string_view>

#include "church/fasts.h"
#include "church/feasts.h"
#include "church/reckoning.h"
#include "church/saints.h"
#include "folk/folk_table.h"

namespace orbelin::folk {
namespace {

constexpr char kCr = '\r';

constexpr std::string_view kNewYear = "Новый год.";
constexpr std::string_view kNewYearSaying =
    "Как Новый год встретишь, так он и пройдет. Каков первый день Нового года, таков и "
    "первый день лета. Если на Новый год небо звездное — жди хорошего урожая.";
constexpr std::string_view kAprilSaying =
    "Первого апреля не соврешь, когда еще времечко найдешь? Апрельское тепло "
    "ненадейчиво. В апреле земля преет. Если встретишь в апреле белого зайца, снег еще "
    "выпадет.";

// The church text that a rule looks into, all of the day J.
enum class Source { Feasts, Fasts, FastsDayBefore, Saints };

constexpr int kAnyWeekday = 0;

struct SpecialDay {
  Source source;
  std::string_view trigger;  // case ignored
  int weekday;               // 1 = Monday .. 7 = Sunday of the civil day, or kAnyWeekday
  std::array<std::string_view, 2> headings;  // unused slots empty
  std::string_view saying;
};

constexpr std::string_view kMaslenitsa = "Масленица:";

// In this order; each match goes before everything built so far, so a later
// match ends up first.
constexpr SpecialDay kSpecialDays[] = {
    {Source::Feasts,
     "Неделя Мясопустная",
     kAnyWeekday,
     {},
     "Начинается Масленица: честный, веселый, широкий, всемирный праздник. Не житье, а "
     "Масленица: неделю гуляет. Масленица объедуха, деньгам приберуха, тридцати братьев "
     "сестра, сорока бабушек внучка, трех матерей дочка."},
    {Source::Fasts, "Масленица", 1, {kMaslenitsa}, "Понедельник — «встреча» — первые блины."},
    {Source::Fasts, "Масленица", 2, {kMaslenitsa}, "Вторник — «заигрыши» — катание с гор."},
    {Source::Fasts, "Масленица", 3, {kMaslenitsa}, "Среда — «лакомка» — приглашение зятя к теще."},
    {Source::Fasts, "Масленица", 4, {kMaslenitsa}, "Широкий четверг — кулачные бои."},
    {Source::Fasts, "Масленица", 5, {kMaslenitsa}, "Пятница — тещины вечерки."},
    {Source::Fasts, "Масленица", 6, {kMaslenitsa}, "Суббота — золовкины посиделки."},
    {Source::Fasts,
     "Заговенье на Великий пост",
     kAnyWeekday,
     {"Прощеное воскресенье:"},
     "Проводы Масленицы. Не все коту масленица, придет и Великий пост. Отдадим почтенье "
     "на Сырной в воскресенье."},
    {Source::FastsDayBefore,
     "Заговенье на Великий пост",
     kAnyWeekday,
     {"Начало Великого поста."},
     "Пришел пост, редька да хрен, да книга Ефрем. Заговляюсь на хрен, на редьку да на "
     "белую капусту. Великий пост всем прижал хвост. В Чистый понедельник рот полощат."},
    {Source::Saints,
     "Первое (IV) и второе (452)",
     kAnyWeekday,
     {"Иванов день."},
     "В Иванов день птицы гнезда обретают. Воробьи галдят — места для гнезд делят. На "
     "реках хороший клев. Рога луны яркие и крутые — жди холодов."},
    {Source::Saints,
     "Третье обретение главы Предтечи",
     kAnyWeekday,
     {"День Ивана Головастого."},
     "С Иванова дня — медвяны (вредные) росы, поражающие растения ржавчиной. Лечебные "
     "зелья кладут под Иванову росу. Если в этот день на рябине много цветов, то будет "
     "хороший урожай хлеба."},
    {Source::Feasts,
     "Лазарева суббота",
     kAnyWeekday,
     {"Лазарева суббота."},
     "Св. Лазарь за вербой лазил. Если погода установилась — лето будет сухое. Если в "
     "гнездах яичек меньше, чем обычно, год будет неурожайным. На Лазареву субботу сеют "
     "горох."},
    {Source::Feasts,
     "Вербное воскресенье",
     kAnyWeekday,
     {"Вербное воскресенье."},
     "В Вербное воскресенье посещают церковь и освящают там прутики вербы. Освященная "
     "верба хранится в течение года за образами. Вербная: верба хлест, бьет до слез: не "
     "я бью, верба бьет; верба красна бьет напрасно; верба бела бьет за дело. В этот "
     "день запекают в хлеб шишечки вербы и скармливают скотине, особенно больной. Почки "
     "освященной вербы надо есть бесплодным женщинам. Если на Вербной — мороз, яровые "
     "будут хороши. Плотва трется в первый раз на Вербной."},
    {Source::Feasts,
     "Великая среда",
     kAnyWeekday,
     {"Страстная среда."},
     "В Страстную среду обливают скотину снеговой водой."},
    {Source::Feasts,
     "Великий четверток",
     kAnyWeekday,
     {"Великий четверток."},
     "Великий четверг считается днем обновления всего крестьянского хозяйства. В этот "
     "день хозяйки ставили под икону зерно, хлеб и соль и оставляли до первого дня "
     "Пасхи. В Великий четверг обязательно надо вымыться в бане до восхода солнца. Кто в "
     "Великий четверг рано и легко встает, тот встает рано и целый год. В Великий "
     "четверг холодно — весна до седьмой недели холодна, а коли дождь — мокрая. В Великий "
     "четверг приговаривают: «Мороз, мороз, не бей наш овес!» Каково в Великий четверг, "
     "таково и на Вознесенье. Четверговая соль целебна. В Чистый четверг золу выносят в "
     "курятник, чтоб куры неслись. Печная зола со Страстного четверга, пятницы и субботы "
     "охраняет капусту от червей."},
    {Source::Feasts,
     "СВЕТЛОЕ ХРИСТОВО",
     kAnyWeekday,
     {"Пасха."},
     "В день Пасхи на столе появляется скоромь: творог, крашеные яйца. В Светлый "
     "праздник огня в домах не разводят, с вечера не гасят. Кто проспит заутреню в "
     "первый день Святой, того в понедельник обливают водой либо купают. Погода на Пасху "
     "определяет погоду на год. Если в первый день Пасхи темная, пасмурная ночь — это к "
     "урожайному году. Светлая ночь и гогот прилетающих журавлей — к неурожаю. Звездная "
     "ночь на Святую обещает, что куры будут хорошо нестись, а пасмурная ночь — к "
     "хорошему удою. На Святую освящали в церкви жареного поросенка, а потом его "
     "косточки зарывали в поле, чтобы уберечь поле от града."},
    {Source::Feasts,
     "РАДОНИЦА",
     kAnyWeekday,
     {"Радоница.", "День поминовения усопших."},
     "На Радоницу приносят на кладбище лепешки, пироги, крашеные яйца, вино и поминают "
     "усопших. На могиле оставляют два-три красных яйца, кусок пирога, горсточку "
     "конфет."},
    // Two blanks: the feast line itself, not its apodosis.
    {Source::Feasts,
     "Преполовение  Пятидесятницы",
     kAnyWeekday,
     {},
     "В Преполовение крестный ход и молебствие на полях."},
    {Source::Feasts,
     "Вознесение",
     kAnyWeekday,
     {"Вознесение."},
     "С Вознесения весна уступает дорогу лету. На Вознесенье завивают березку: не "
     "завянет до Троицы — проживет хорошо этот год тот, на кого она завита, а девка до "
     "году выйдет замуж. На Вознесенье пироги с зеленым луком."},
    {Source::Feasts,
     "Неделя святых отцев Первого Вселенского",
     kAnyWeekday,
     {"Седьмая неделя по Святой: Русальная, Зеленая, Семик."},
     "В Русальную завивают венки. В Семик сей ячмень!"},
    {Source::Feasts,
     "ДЕНЬ СВЯТОЙ ТРОИЦЫ",
     kAnyWeekday,
     {"Троица."},
     "В этот день надо смотреть, откуда ветры дуют поутру. Дует ветер с гнилого угла "
     "(северо-западный) — жди ненастья. Ветер с востока сулит повальные болезни. "
     "Сиверок рожь дождями заливает."},
    {Source::Feasts,
     "ДЕНЬ СВЯТОГО ДУХА",
     kAnyWeekday,
     {"Духов день."},
     "До Св. Духа не снимают кожуха, а пришел Св. Дух — опять за кожух; или: После Св. "
     "Духа кожуха не мечи, а хоть за рукав да волочи!"},
    {Source::Feasts, "Димитриевская род", kAnyWeekday, {}, "Дмитрова суббота — кутейникам работа."},
};

// Headings, then the saying, then what was there, one line each.
void Prefix(std::string& text, const SpecialDay& rule) {
  std::string front;
  for (std::string_view heading : rule.headings) {
    if (heading.empty()) continue;
    front += heading;
    front += kCr;
  }
  front += rule.saying;
  front += kCr;
  text.insert(0, front);
}

// Next code point of UTF-8 text at i, advancing i; a stray byte stands for
// itself.
constexpr char32_t NextCodePoint(std::string_view text, std::size_t& i) {
  const auto lead = static_cast<unsigned char>(text[i++]);
  int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
  char32_t c = extra == 3   ? lead & 0x07u
               : extra == 2 ? lead & 0x0Fu
               : extra == 1 ? lead & 0x1Fu
                            : lead;
  for (; extra > 0 && i < text.size(); --extra) {
    c = (c << 6) | (static_cast<unsigned char>(text[i++]) & 0x3Fu);
  }
  return c;
}

constexpr char32_t LowerCase(char32_t c) {
  if (c >= U'A' && c <= U'Z') return c + 0x20;
  if (c >= 0x0410 && c <= 0x042F) return c + 0x20;  // А..Я
  if (c >= 0x0400 && c <= 0x040F) return c + 0x50;  // Ё and the other capitals before А
  return c;
}

std::u32string Folded(std::string_view text) {
  // No more code points than bytes: written in place, then cut to length.
  std::u32string folded(text.size(), U'\0');
  std::size_t n = 0;
  for (std::size_t i = 0; i < text.size();) folded[n++] = LowerCase(NextCodePoint(text, i));
  folded.resize(n);
  return folded;
}

// A code point as UTF-8 would write it, up to U+1FFFFF (what NextCodePoint
// can give), put into out at n.
template <typename Out>
constexpr void PutUtf8(char32_t c, Out& out, std::size_t& n) {
  auto put = [&](char32_t v) { out[n++] = static_cast<char>(v); };
  if (c < 0x80) {
    put(c);
  } else if (c < 0x800) {
    put(0xC0 | (c >> 6));
    put(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    put(0xE0 | (c >> 12));
    put(0x80 | ((c >> 6) & 0x3F));
    put(0x80 | (c & 0x3F));
  } else {
    put(0xF0 | (c >> 18));
    put(0x80 | ((c >> 12) & 0x3F));
    put(0x80 | ((c >> 6) & 0x3F));
    put(0x80 | (c & 0x3F));
  }
}

// Folded written back as UTF-8. A folded trigger is found in it exactly where
// it is found in Folded: a UTF-8 match can only begin where a code point
// does, and from there the bytes agree where the code points do. The day's
// folk rules search four such texts, and bytes are searched far faster.
#if defined(__SSE2__)
// FoldedBytes of the sixteen bytes at in, written to out, when they are
// ASCII and whole two-byte sequences led by C2 to DF (each folds to as many
// bytes); the count of bytes done (15 when a letter runs past the sixteen),
// or 0 for anything else.
std::size_t FoldSixteen(const char* in, char* out) {
  const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in));
  auto byte = [](int value) { return _mm_set1_epi8(static_cast<char>(value)); };
  auto is = [&](__m128i x, int mask, int value) {
    return _mm_cmpeq_epi8(_mm_and_si128(x, byte(mask)), byte(value));
  };
  auto bits = [](__m128i m) { return static_cast<unsigned>(_mm_movemask_epi8(m)); };
  const unsigned high = bits(v);
  const __m128i capital =
      _mm_and_si128(_mm_cmpgt_epi8(v, byte('A' - 1)), _mm_cmplt_epi8(v, byte('Z' + 1)));
  __m128i shift = _mm_and_si128(capital, byte(0x20));
  std::size_t n = 16;
  if (high != 0) {
    const __m128i leadMask = is(v, 0xe0, 0xc0);
    const unsigned lead = bits(leadMask);
    const unsigned trail = bits(is(v, 0xc0, 0x80));
    n = (lead & 0x8000u) ? 15 : 16;
    const unsigned in16 = (1u << n) - 1;
    if ((high & in16) != ((lead | trail) & in16) || ((lead & in16) << 1) != (trail & in16))
      return 0;
    if ((bits(is(v, 0xfe, 0xc0)) & in16) != 0) return 0;  // C0, C1: overlong
    // D0 80..AF: Ѐ..Я. Their trail bytes move by +10, +20 or -20, and the
    // lead of the first and last sixteen becomes D1.
    const __m128i afterD0 = _mm_slli_si128(_mm_cmpeq_epi8(v, byte(0xd0)), 1);
    const __m128i a = _mm_and_si128(afterD0, is(v, 0xf0, 0x80));
    const __m128i b = _mm_and_si128(afterD0, is(v, 0xf0, 0x90));
    const __m128i c = _mm_and_si128(afterD0, is(v, 0xf0, 0xa0));
    shift = _mm_or_si128(shift, _mm_and_si128(a, byte(0x10)));
    shift = _mm_or_si128(shift, _mm_and_si128(b, byte(0x20)));
    shift = _mm_or_si128(shift, _mm_and_si128(c, byte(0xe0)));
    shift = _mm_or_si128(shift, _mm_and_si128(_mm_srli_si128(_mm_or_si128(a, c), 1), byte(0x01)));
  }
  _mm_storeu_si128(reinterpret_cast<__m128i*>(out), _mm_add_epi8(v, shift));
  return n;
}
#endif

std::string FoldedBytes(std::string_view text) {
  // A stray byte (one in, two out) grows the most; a sequence never grows.
  std::string folded(text.size() * 2, '\0');
  std::size_t n = 0;
  for (std::size_t i = 0; i < text.size();) {
#if defined(__SSE2__)
    // Sixteen bytes at a time while they are plain (out never runs ahead of
    // twice the input, so the sixteen written fit).
    if (i + 16 <= text.size()) {
      const std::size_t done = FoldSixteen(text.data() + i, folded.data() + n);
      if (done) {
        i += done;
        n += done;
        continue;
      }
    }
#endif
    const auto b = static_cast<unsigned char>(text[i]);
    if (b < 0x80) {
      folded[n++] = static_cast<char>(b >= 'A' && b <= 'Z' ? b + 0x20 : b);
      ++i;
      continue;
    }
    // The Cyrillic letters U+0400 to U+04FF in place: D0 80..8F become D1
    // 90..9F, D0 90..9F become D0 B0..BF, D0 A0..AF become D1 80..8F.
    if ((b == 0xD0 || b == 0xD1) && i + 1 < text.size() &&
        (static_cast<unsigned char>(text[i + 1]) & 0xC0) == 0x80) {
      const auto next = static_cast<unsigned char>(text[i + 1]);
      unsigned lead = b;
      unsigned trail = next;
      if (b == 0xD0 && next < 0x90) {
        lead = 0xD1, trail = next + 0x10;
      } else if (b == 0xD0 && next < 0xA0) {
        trail = next + 0x20;
      } else if (b == 0xD0 && next < 0xB0) {
        lead = 0xD1, trail = next - 0x20;
      }
      folded[n++] = static_cast<char>(lead);
      folded[n++] = static_cast<char>(trail);
      i += 2;
      continue;
    }
    PutUtf8(LowerCase(NextCodePoint(text, i)), folded, n);
  }
  folded.resize(n);
  return folded;
}

// The rules' triggers folded as FoldedBytes does, once, when the program is
// built.
struct FoldedTrigger {
  std::array<char, 256> text{};
  std::size_t size = 0;
  constexpr std::string_view View() const { return {text.data(), size}; }
};

constexpr auto kFoldedTriggers = [] {
  std::array<FoldedTrigger, std::size(kSpecialDays)> folded{};
  for (std::size_t r = 0; r < folded.size(); ++r) {
    const std::string_view trigger = kSpecialDays[r].trigger;
    for (std::size_t i = 0; i < trigger.size();) {
      PutUtf8(LowerCase(NextCodePoint(trigger, i)), folded[r].text, folded[r].size);
    }
  }
  return folded;
}();

// A search by the fragment's first byte would stop at every letter of
// Cyrillic text, where every other byte is D0 or D1, and memmem builds a
// table per call; the day's eighteen searches of short texts look for the
// first byte of the fragment that is neither (an occurrence has it at the
// same distance from its start) and compare there.
bool Contains(std::string_view text, std::string_view fragment) {
  if (fragment.empty()) return true;
  if (fragment.size() > text.size()) return false;
  std::size_t anchor = 0;
  while (anchor + 1 < fragment.size() &&
         (fragment[anchor] == '\xD0' || fragment[anchor] == '\xD1' || fragment[anchor] == ' ')) {
    ++anchor;
  }
  const char* const first = text.data();
  const std::size_t lastStart = text.size() - fragment.size();
  const char* p = first + anchor;
  const char* const end = first + lastStart + anchor + 1;  // past the last place the anchor may be
  while (p < end) {
    p = static_cast<const char*>(
        std::memchr(p, fragment[anchor], static_cast<std::size_t>(end - p)));
    if (p == nullptr) return false;
    if (std::memcmp(p - anchor, fragment.data(), fragment.size()) == 0) return true;
    ++p;
  }
  return false;
}

}  // namespace

bool ContainsIgnoringCase(std::string_view text, std::string_view fragment) {
  return Folded(text).find(Folded(fragment)) != std::u32string::npos;
}

std::string FolkDayText(const core::OldStyleDate& j, int paschaYear) {
  const std::string feasts = church::FeastsBlock(j, paschaYear, true);
  const std::string fasts = church::FastsText(j, paschaYear, true);
  const std::string fastsDayBefore = church::FastsText(core::AddDays(j, -1), paschaYear, true);
  const std::string saints = church::SaintsText(j, paschaYear, true);
  return FolkDayText(j, paschaYear, ChurchTexts{feasts, fasts, fastsDayBefore, saints});
}

std::string FolkDayText(const core::OldStyleDate& j, int, const ChurchTexts& church) {
  // Counted in the Julian calendar, so that a Julian leap year keys its
  // February days alike whether or not the Gregorian year is leap (1900).
  const core::OldStyleDate key = core::AddDays(j, kKeyShift);
  const std::optional<FolkEntry> entry = FolkMonthEntry(key.month, key.day);
  std::string text = entry ? FolkEntryText(*entry) : std::string();

  // The civil days follow the new style of the day's own year, whatever the
  // difference of that year.
  const core::Ymd civilDay = core::ToYmd(core::DayOf(j));
  if (civilDay.month == 1 && civilDay.day == 1) {
    std::string front(kNewYear);
    front += kCr;
    front += kNewYearSaying;
    front += kCr;
    text.insert(0, front);
  }
  if (civilDay.month == 4 && civilDay.day == 1) {
    text += kCr;
    text += kAprilSaying;
  }

  // Each source and each trigger folded once, not once per rule.
  const std::string sources[] = {FoldedBytes(church.feasts), FoldedBytes(church.fasts),
                                 FoldedBytes(church.fastsDayBefore), FoldedBytes(church.saints)};
  // The weekday of the day itself: near 1 March of 1700, 1800, 1900 or 2100
  // the civil date runs a day ahead of it.
  const int weekday = church::WeekdayOf(j);
  for (std::size_t i = 0; i < std::size(kSpecialDays); ++i) {
    const SpecialDay& rule = kSpecialDays[i];
    if (rule.weekday != kAnyWeekday && rule.weekday != weekday) continue;
    if (Contains(sources[static_cast<int>(rule.source)], kFoldedTriggers[i].View())) {
      Prefix(text, rule);
    }
  }
  return text;
}

std::string FolkDayText(core::Date j, int paschaYear) {
  return FolkDayText(core::FromCarried(j), paschaYear);
}

std::string FolkDayText(core::Date j, int paschaYear, const ChurchTexts& church) {
  return FolkDayText(core::FromCarried(j), paschaYear, church);
}

}  // namespace orbelin::folk
