// SPDX-License-Identifier: GPL-3.0-or-later
// The remembered heights are the label's own: asked in any order, and after
// every change of what the height depends on.
#include "widgets/wrap_label.h"

#include <QTest>

using orbelin::app::WrapLabel;

class WrapLabelTest : public QObject {
  Q_OBJECT

 private slots:
  void heightsAreTheLabelsOwn() {
    WrapLabel wrap(QStringLiteral("wrap"), nullptr);
    QLabel plain;
    for (QLabel* l : {static_cast<QLabel*>(&wrap), &plain}) {
      l->setWordWrap(true);
      l->setTextInteractionFlags(Qt::TextSelectableByMouse);
    }
    const int widths[] = {252, 444, 106, 252, 458, 444, 106, 30, 252};
    auto same = [&](const char* step) {
      for (const int w : widths) QVERIFY2(wrap.heightForWidth(w) == plain.heightForWidth(w), step);
    };
    const QString kShort = QStringLiteral("21 декабря 2026 г. по ст. ст.");
    const QString kLong = QStringLiteral(
        "Свт. Петра, митр. Киевского, Московского и всея Руси чудотворца (1326). "
        "Мц. Иулиании и с нею 500 мужей и 130 жен (ок. 304)");
    const auto both = [&](auto change) {
      change(static_cast<QLabel&>(wrap));
      change(plain);
    };
    both([&](QLabel& l) { l.setText(kShort); });
    same("short text");
    both([&](QLabel& l) { l.setText(kLong); });
    same("a longer text");
    QVERIFY(wrap.heightForWidth(106) > wrap.heightForWidth(458));
    both([](QLabel& l) {
      QFont f = l.font();
      f.setPointSizeF(f.pointSizeF() * 2);
      l.setFont(f);
    });
    same("a larger font");
    both([](QLabel& l) { l.setIndent(40); });
    same("an indent");
    both([](QLabel& l) { l.setContentsMargins(0, 10, 60, 10); });
    same("margins");
    both([&](QLabel& l) {
      l.setTextFormat(Qt::RichText);
      l.setText(QStringLiteral("<b>") + kLong + QStringLiteral("</b>"));
    });
    same("rich text");
    both([](QLabel& l) { l.setWordWrap(false); });
    same("no wrapping");
  }
};

QTEST_MAIN(WrapLabelTest)
#include "wrap_label_test.moc"
