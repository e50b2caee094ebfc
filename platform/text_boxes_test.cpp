// The text boxes a form makes, held to data from outside directly: what the
// selection under a middle click, a drop, a key or the input method brings.
#include "platform/text_boxes.h"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QDropEvent>
#include <QGuiApplication>
#include <QImage>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <functional>
#include <memory>

#include "platform/form_builder.h"
#include "platform/widgets_test_app.h"

namespace {

struct TakesCase {
  const char* name;
  std::u16string text;
  int room;
  std::u16string taken;
};
void PrintTo(const TakesCase& c, std::ostream* os) { *os << c.name; }

class TextABoxTakes : public ::testing::TestWithParam<TakesCase> {};

TEST_P(TextABoxTakes, CutsToTheRoomAndHoldsWhatGbkHolds) {
  ensure_widget_application();
  const TakesCase& c = GetParam();
  EXPECT_EQ(text_a_box_takes(QString::fromStdU16String(c.text), c.room), QString::fromStdU16String(c.taken));
}

INSTANTIATE_TEST_SUITE_P(
    Texts, TextABoxTakes,
    ::testing::Values(TakesCase{"Ordinary", u"电阻R1 ab\n第二行", 100, u"电阻R1 ab\n第二行"},
                      TakesCase{"CutAtTheRoom", u"abcdef", 4, u"abcd"},
                      TakesCase{"RoomForAll", u"abcd", 4, u"abcd"},
                      TakesCase{"NoRoom", u"abcd", 0, u""},
                      TakesCase{"EmojiBecomesOneMark", u"中\U0001F600文", 10, u"中?文"},
                      TakesCase{"KoreanAndGreekWithTonos", u"한ά", 10, u"??"},
                      TakesCase{"NeverSplitsACharacter", u"a\U0001F600", 2, u"a"},
                      TakesCase{"RoomForHalfAPairOnly", u"\U0001F600a", 1, u""},
                      TakesCase{"RoomForThePairJust", u"a\U0001F600b", 3, u"a?"},
                      TakesCase{"HalfWidthKatakanaAndFullWidthForms", u"\uFF71\uFF01\uFF9F", 10, u"?\uFF01?"},
                      TakesCase{"Empty", u"", 10, u""}),
    [](const ::testing::TestParamInfo<TakesCase>& info) { return std::string(info.param.name); });

// What data from outside may hold.
std::unique_ptr<QMimeData> no_format() { return std::make_unique<QMimeData>(); }
std::unique_ptr<QMimeData> image_only() {
  auto data = std::make_unique<QMimeData>();
  QImage image(4, 4, QImage::Format_RGB32);
  image.fill(Qt::red);
  data->setImageData(image);
  return data;
}
std::unique_ptr<QMimeData> html_only() {
  auto data = std::make_unique<QMimeData>();
  data->setHtml(QStringLiteral("<b>bold</b>"));
  return data;
}
std::unique_ptr<QMimeData> text(const QString& t) {
  auto data = std::make_unique<QMimeData>();
  data->setText(t);
  return data;
}

struct DataCase {
  const char* name;
  std::function<std::unique_ptr<QMimeData>()> data;
  QString taken;  // what the box holds after it, empty at first
};
void PrintTo(const DataCase& c, std::ostream* os) { *os << c.name; }

const QString kMegabytes(3 << 20, u'x');

std::vector<DataCase> data_cases() {
  return {
      {"NoFormat", no_format, {}},
      {"ImageOnly", image_only, {}},
      {"HtmlOnly", html_only, {}},
      {"EmptyText", [] { return text({}); }, {}},
      {"PlainText", [] { return text(QStringLiteral(u"电源的正极\n在上面")); }, QStringLiteral(u"电源的正极\n在上面")},
      {"TextGbkLacks", [] { return text(QStringLiteral(u"中\U0001F600한ά")); }, QStringLiteral(u"中???")},
      {"Megabytes", [] { return text(kMegabytes); }, QString(kLongestBoxText, u'x')},
  };
}

// A memo or a rich edit (the first of the parameters: the form's kind of
// control) made by the form builder, as every form makes them.
template <class Case>
class BoxOnAForm : public ::testing::TestWithParam<std::tuple<const char*, Case>> {
 protected:
  void SetUp() override {
    ensure_widget_application();
    form = std::make_unique<QWidget>();
    build_form(form.get(), "文本框窗", {{"框", std::get<0>(this->GetParam()), "", 0, 0, 200, 100, ""}});
    box = find_control("文本框窗", "框");
  }
  QString box_text() const {
    if (auto* p = qobject_cast<QPlainTextEdit*>(box)) return p->toPlainText();
    return qobject_cast<QTextEdit*>(box)->toPlainText();
  }
  QTextCursor box_cursor() const {
    if (auto* p = qobject_cast<QPlainTextEdit*>(box)) return p->textCursor();
    return qobject_cast<QTextEdit*>(box)->textCursor();
  }
  std::unique_ptr<QWidget> form;
  QWidget* box = nullptr;
};

class MultiLineBox : public BoxOnAForm<DataCase> {
 protected:
  QWidget* viewport() const {
    if (auto* p = qobject_cast<QPlainTextEdit*>(box)) return p->viewport();
    return qobject_cast<QTextEdit*>(box)->viewport();
  }
};

// The selection's paste under a middle click comes through the box's
// insertFromMimeData without any check before it.
TEST_P(MultiLineBox, SelectionPasteTakesOnlyTheTextItCanHold) {
  std::unique_ptr<QMimeData> data = std::get<1>(GetParam()).data();
  if (auto* plain = dynamic_cast<PlainTextBox*>(box)) plain->insertFromMimeData(data.get());
  else if (auto* rich = dynamic_cast<RichTextBox*>(box)) rich->insertFromMimeData(data.get());
  else FAIL() << "not a held box";
  EXPECT_EQ(box_text(), std::get<1>(GetParam()).taken);
  EXPECT_EQ(box_cursor().position(), std::get<1>(GetParam()).taken.size());
  EXPECT_FALSE(box_cursor().hasSelection());
}

TEST_P(MultiLineBox, DropTakesOnlyTheTextItCanHold) {
  std::unique_ptr<QMimeData> data = std::get<1>(GetParam()).data();
  const QPointF at(10, 10);
  QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(viewport(), &enter);
  QDropEvent drop(at, Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(viewport(), &drop);
  EXPECT_EQ(box_text(), std::get<1>(GetParam()).taken);
  EXPECT_EQ(box_cursor().position(), std::get<1>(GetParam()).taken.size());
  EXPECT_FALSE(box_cursor().hasSelection());
}

INSTANTIATE_TEST_SUITE_P(
    KindsAndData, MultiLineBox, ::testing::Combine(::testing::Values("memo", "rich_edit"), ::testing::ValuesIn(data_cases())),
    [](const ::testing::TestParamInfo<std::tuple<const char*, DataCase>>& info) {
      return std::string(std::get<0>(info.param)) == "memo" ? std::string("Memo") + std::get<1>(info.param).name
                                                             : std::string("RichEdit") + std::get<1>(info.param).name;
    });

// ---- a one-line box given more than it holds ----------------------------------

// What comes into a one-line box past its room is cut between characters,
// as a multi-line box cuts it: an emoji (two units, one '?' in GBK) split by
// the cut is dropped whole, not kept as one '?' more, and the caret stands
// after what was taken, with nothing selected. The box holds 32,767 units;
// each case's text is made in memory.
QString emoji(int count) {
  QString out;
  for (int k = 0; k < count; ++k) out += QString::fromStdU16String(u"\U0001F600");
  return out;
}

struct LineCutCase {
  const char* name;
  QString before;  // the box's text, the caret after its first character
  QString data;
  QString held;
  int caret;  // after what was taken, in the held text
  bool every_way = false;  // else by Ctrl+V alone: the edges of the room, which no way moves
};
void PrintTo(const LineCutCase& c, std::ostream* os) { *os << c.name; }

std::vector<LineCutCase> line_cut_cases() {
  return {
      {"ShortText", {}, QString::fromStdU16String(u"中\U0001F600文"), QString::fromStdU16String(u"中?文"), 3, true},
      // 32,767 units: 16,383 emoji and the first half of the next.
      {"EmojiAcrossTheCut", {}, emoji(20000), QString(16383, u'?'), 16383, true},
      {"EmojiFillingTheBox", {}, QStringLiteral("x") + emoji(16383), QStringLiteral("x") + QString(16383, u'?'),
       16384},
      {"EmojiOneUnitPastTheBox", {}, QStringLiteral("xx") + emoji(16383), QStringLiteral("xx") + QString(16382, u'?'),
       16384},
      {"ChineseFillingTheBox", {}, QString(32767, u'中'), QString(32767, u'中'), 32767},
      {"ChineseOneCharacterPastTheBox", {}, QString(32768, u'中'), QString(32767, u'中'), 32767},
      // Room for 32,765 units after "a": 16,382 emoji and half of one,
      // the caret before the "b".
      {"EmojiIntoTextAcrossTheCut", QStringLiteral("ab"), emoji(20000),
       QStringLiteral("a") + QString(16382, u'?') + QStringLiteral("b"), 16383, true},
  };
}

// The ways data comes into a one-line box from outside.
enum class Way { CtrlV, ShiftInsert, ContextMenuPaste, Drop, InputMethod };
struct WayRow {
  const char* name;
  Way way;
};
void PrintTo(const WayRow& w, std::ostream* os) { *os << w.name; }
const WayRow kWays[] = {{"CtrlV", Way::CtrlV},
                        {"ShiftInsert", Way::ShiftInsert},
                        {"ContextMenuPaste", Way::ContextMenuPaste},
                        {"Drop", Way::Drop},
                        {"InputMethod", Way::InputMethod}};

std::vector<std::tuple<LineCutCase, WayRow>> line_cut_rows() {
  std::vector<std::tuple<LineCutCase, WayRow>> rows;
  for (const LineCutCase& c : line_cut_cases())
    for (const WayRow& way : kWays)
      if (c.every_way || way.way == Way::CtrlV) rows.emplace_back(c, way);
  return rows;
}

// The clipboard as a test found it, given back when the test ends; made
// once the application is.
class KeptClipboard {
 public:
  KeptClipboard() : found_(std::make_unique<QMimeData>()) {
    if (const QMimeData* found = QGuiApplication::clipboard()->mimeData())
      for (const QString& format : found->formats()) found_->setData(format, found->data(format));
  }
  ~KeptClipboard() { QGuiApplication::clipboard()->setMimeData(found_.release()); }
  KeptClipboard(const KeptClipboard&) = delete;
  KeptClipboard& operator=(const KeptClipboard&) = delete;

 private:
  std::unique_ptr<QMimeData> found_;
};

class LineBoxCut : public ::testing::TestWithParam<std::tuple<LineCutCase, WayRow>> {
 protected:
  void SetUp() override {
    ensure_widget_application();
    clipboard = std::make_unique<KeptClipboard>();
    form = std::make_unique<QWidget>();
    build_form(form.get(), "单行框窗", {{"单行", "edit", "", 0, 0, 200, 20, ""}});
    line = find_control_as<QLineEdit>("单行框窗", "单行");
  }
  void TearDown() override { clipboard.reset(); }
  std::unique_ptr<KeptClipboard> clipboard;
  std::unique_ptr<QWidget> form;
  QLineEdit* line = nullptr;
};

TEST_P(LineBoxCut, TakesWhatAMultiLineBoxTakes) {
  const auto& [c, way] = GetParam();
  line->setText(c.before);
  line->setCursorPosition(c.before.isEmpty() ? 0 : 1);
  switch (way.way) {
    case Way::CtrlV:
    case Way::ShiftInsert: {
      QGuiApplication::clipboard()->setText(c.data);
      QKeyEvent key(QEvent::KeyPress, way.way == Way::CtrlV ? Qt::Key_V : Qt::Key_Insert,
                    way.way == Way::CtrlV ? Qt::ControlModifier : Qt::ShiftModifier);
      QCoreApplication::sendEvent(line, &key);
      break;
    }
    case Way::ContextMenuPaste:
      QGuiApplication::clipboard()->setText(c.data);
      line->paste();
      break;
    case Way::Drop: {
      QMimeData data;
      data.setText(c.data);
      const QPointF at = line->inputMethodQuery(Qt::ImCursorRectangle).toRectF().center();
      QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
      QCoreApplication::sendEvent(line, &enter);
      QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
      QCoreApplication::sendEvent(line, &drop);
      break;
    }
    case Way::InputMethod: {
      QInputMethodEvent event;
      event.setCommitString(c.data);
      QCoreApplication::sendEvent(line, &event);
      break;
    }
  }
  EXPECT_EQ(line->text().size(), c.held.size());
  EXPECT_TRUE(line->text() == c.held);
  EXPECT_EQ(line->cursorPosition(), c.caret);
  EXPECT_FALSE(line->hasSelectedText());
}

INSTANTIATE_TEST_SUITE_P(
    CasesAndWays, LineBoxCut, ::testing::ValuesIn(line_cut_rows()),
    [](const ::testing::TestParamInfo<std::tuple<LineCutCase, WayRow>>& info) {
      return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
    });

// A multi-line box with the same text and caret takes the same.
class MultiLineBoxCut : public ::testing::TestWithParam<LineCutCase> {};

TEST_P(MultiLineBoxCut, TakesWhatTheOneLineBoxTakes) {
  ensure_widget_application();
  const LineCutCase& c = GetParam();
  PlainTextBox memo;
  memo.setPlainText(c.before);
  QTextCursor caret = memo.textCursor();
  caret.setPosition(c.before.isEmpty() ? 0 : 1);
  memo.setTextCursor(caret);
  QMimeData data;
  data.setText(c.data);
  memo.insertFromMimeData(&data);
  EXPECT_EQ(memo.toPlainText().size(), c.held.size());
  EXPECT_TRUE(memo.toPlainText() == c.held);
  EXPECT_EQ(memo.textCursor().position(), c.caret);
  EXPECT_FALSE(memo.textCursor().hasSelection());
}

INSTANTIATE_TEST_SUITE_P(Cases, MultiLineBoxCut, ::testing::ValuesIn(line_cut_cases()),
                         [](const ::testing::TestParamInfo<LineCutCase>& info) { return std::string(info.param.name); });

void type_key(QWidget* box, int key, const QString& text) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
  QCoreApplication::sendEvent(box, &press);
  QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
  QCoreApplication::sendEvent(box, &release);
}

void commit_input(QWidget* box, const QString& text) {
  QInputMethodEvent event;
  event.setCommitString(text);
  QCoreApplication::sendEvent(box, &event);
}

class HeldBoxTyping : public ::testing::Test {
 protected:
  void SetUp() override {
    ensure_widget_application();
    form = std::make_unique<QWidget>();
    build_form(form.get(), "文本框窗", {{"多行", "memo", "", 0, 0, 200, 100, ""}, {"单行", "edit", "", 0, 110, 200, 20, "15"}});
    memo = find_control_as<QPlainTextEdit>("文本框窗", "多行");
    line = find_control_as<QLineEdit>("文本框窗", "单行");
  }
  std::unique_ptr<QWidget> form;
  QPlainTextEdit* memo = nullptr;
  QLineEdit* line = nullptr;
};

// A key or the input method bringing a character GBK lacks types one '?'.
TEST_F(HeldBoxTyping, CharactersGbkLacksAreTypedAsQuestionMarks) {
  type_key(memo, Qt::Key_A, QStringLiteral("a"));
  type_key(memo, 0, QStringLiteral(u"\U0001F600"));
  commit_input(memo, QStringLiteral(u"中한"));
  type_key(memo, Qt::Key_Return, QStringLiteral("\r"));
  type_key(memo, Qt::Key_B, QStringLiteral("b"));
  EXPECT_EQ(memo->toPlainText(), QStringLiteral(u"a?中?\nb"));

  line->end(false);
  type_key(line, 0, QStringLiteral(u"\U0001F600"));
  commit_input(line, QStringLiteral(u"中ά"));
  type_key(line, Qt::Key_A, QStringLiteral("a"));
  EXPECT_EQ(line->text(), QStringLiteral(u"15?中?a"));
  EXPECT_EQ(line->cursorPosition(), 6);
}

// A full box types nothing more, a line break neither, until something is
// taken away; a selection typed over counts as room.
TEST_F(HeldBoxTyping, AFullBoxTakesNothingMore) {
  memo->setPlainText(QString(kLongestBoxText - 1, u'x'));
  memo->moveCursor(QTextCursor::End);
  type_key(memo, Qt::Key_A, QStringLiteral("a"));
  type_key(memo, Qt::Key_B, QStringLiteral("b"));
  type_key(memo, Qt::Key_Return, QStringLiteral("\r"));
  commit_input(memo, QStringLiteral("c"));
  EXPECT_EQ(memo->toPlainText(), QString(kLongestBoxText - 1, u'x') + u'a');
  type_key(memo, Qt::Key_Backspace, {});
  type_key(memo, Qt::Key_Return, QStringLiteral("\r"));
  EXPECT_EQ(memo->toPlainText(), QString(kLongestBoxText - 1, u'x') + u'\n');
  memo->selectAll();
  type_key(memo, Qt::Key_Z, QStringLiteral("z"));
  EXPECT_EQ(memo->toPlainText(), QStringLiteral("z"));

  EXPECT_EQ(line->maxLength(), kLongestBoxText);
}

// A cut inside a box's text: the box has room for one unit more, its caret
// after the first character. An emoji typed there (two units) is cut off
// whole, the caret staying where it was; "中文" from the input method is cut
// to its first character, the caret after it. The one-line box and the
// multi-line box agree.
TEST_F(HeldBoxTyping, ACutInsideTheTextLeavesTheCaretAfterWhatWasTaken) {
  const QString room_for_one(kLongestBoxText - 1, u'x');
  const QString with_one_more = QStringLiteral(u"x中") + room_for_one.mid(1);

  line->setText(room_for_one);
  line->setCursorPosition(1);
  type_key(line, 0, emoji(1));
  EXPECT_TRUE(line->text() == room_for_one);
  EXPECT_EQ(line->cursorPosition(), 1);
  commit_input(line, QStringLiteral(u"中文"));
  EXPECT_TRUE(line->text() == with_one_more);
  EXPECT_EQ(line->cursorPosition(), 2);
  EXPECT_FALSE(line->hasSelectedText());

  memo->setPlainText(room_for_one);
  QTextCursor caret = memo->textCursor();
  caret.setPosition(1);
  memo->setTextCursor(caret);
  type_key(memo, 0, emoji(1));
  EXPECT_TRUE(memo->toPlainText() == room_for_one);
  EXPECT_EQ(memo->textCursor().position(), 1);
  commit_input(memo, QStringLiteral(u"中文"));
  EXPECT_TRUE(memo->toPlainText() == with_one_more);
  EXPECT_EQ(memo->textCursor().position(), 2);
  EXPECT_FALSE(memo->textCursor().hasSelection());
}

// A paste or the input method over a selection: "bc" of "abcd" is replaced,
// leaving room for 32,765 units between "a" and "d": 16,382 emoji and half
// of one, each emoji one '?', the caret before the "d".
TEST_F(HeldBoxTyping, TextOverASelectionIsCutToTheRoomItLeaves) {
  const KeptClipboard kept;
  QGuiApplication::clipboard()->setText(emoji(20000));
  const QString held = QStringLiteral("a") + QString(16382, u'?') + QStringLiteral("d");
  const std::function<void(QWidget*)> ways[] = {
      [](QWidget* box) {
        QKeyEvent paste(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier);
        QCoreApplication::sendEvent(box, &paste);
      },
      [](QWidget* box) { commit_input(box, emoji(20000)); }};
  for (const auto& way : ways) {
    line->setText(QStringLiteral("abcd"));
    line->setSelection(1, 2);
    way(line);
    EXPECT_TRUE(line->text() == held);
    EXPECT_EQ(line->cursorPosition(), 16383);
    EXPECT_FALSE(line->hasSelectedText());

    memo->setPlainText(QStringLiteral("abcd"));
    QTextCursor selection = memo->textCursor();
    selection.setPosition(1);
    selection.setPosition(3, QTextCursor::KeepAnchor);
    memo->setTextCursor(selection);
    way(memo);
    EXPECT_TRUE(memo->toPlainText() == held);
    EXPECT_EQ(memo->textCursor().position(), 16383);
    EXPECT_FALSE(memo->textCursor().hasSelection());
  }
}

// Every edge of the guard's rule of which keys type text: a line break from
// the main Return and the keypad's Enter, keys with and without text,
// every modifier that makes a key a shortcut and those that do not (AltGr
// is Ctrl+Alt), and the characters that type without printing. Each is
// pressed in a box with room after "ab" and in a full one (32,767
// characters): what it adds is written out, the caret after it. ZWJ,
// U+E000, µ and 😀 are not GBK's; € is (80).
struct KeyCase {
  const char* name;
  int key;
  Qt::KeyboardModifiers modifiers;
  std::u16string text;
  std::u16string typed;  // what it adds after "ab"; a full box takes nothing
  int moves = 0;         // the caret's move by a key that types nothing, after what it typed
};
void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.name; }

class HeldBoxKeys : public BoxOnAForm<KeyCase> {
 protected:
  void set_text(const QString& text) {
    if (auto* p = qobject_cast<QPlainTextEdit*>(box)) {
      p->setPlainText(text);
      p->moveCursor(QTextCursor::End);
    } else {
      auto* r = qobject_cast<QTextEdit*>(box);
      r->setPlainText(text);
      r->moveCursor(QTextCursor::End);
    }
  }
  void press(int key, Qt::KeyboardModifiers modifiers, const QString& text) {
    QKeyEvent down(QEvent::KeyPress, key, modifiers, text);
    QCoreApplication::sendEvent(box, &down);
    QKeyEvent up(QEvent::KeyRelease, key, modifiers, text);
    QCoreApplication::sendEvent(box, &up);
  }
};

TEST_P(HeldBoxKeys, TypeWhatTheBoxCanHold) {
  const KeyCase& c = std::get<1>(GetParam());
  set_text(QStringLiteral("ab"));
  press(c.key, c.modifiers, QString::fromStdU16String(c.text));
  EXPECT_EQ(box_text(), QStringLiteral("ab") + QString::fromStdU16String(c.typed));
  EXPECT_EQ(box_cursor().position(), 2 + static_cast<int>(c.typed.size()) + c.moves);
}

TEST_P(HeldBoxKeys, TypeNothingIntoAFullBox) {
  const KeyCase& c = std::get<1>(GetParam());
  const QString full(32767, u'x');
  set_text(full);
  press(c.key, c.modifiers, QString::fromStdU16String(c.text));
  EXPECT_EQ(box_text().size(), 32767);
  EXPECT_TRUE(box_text() == full);
  EXPECT_EQ(box_cursor().position(), 32767 + c.moves);
}

const Qt::KeyboardModifiers kAltGr = Qt::ControlModifier | Qt::AltModifier;
const Qt::KeyboardModifiers kCtrlShift = Qt::ControlModifier | Qt::ShiftModifier;

INSTANTIATE_TEST_SUITE_P(
    KindsAndKeys, HeldBoxKeys,
    ::testing::Combine(
        ::testing::Values("memo", "rich_edit"),
        ::testing::Values(
            KeyCase{"Return", Qt::Key_Return, Qt::NoModifier, u"\r", u"\n"},
            KeyCase{"KeypadEnter", Qt::Key_Enter, Qt::KeypadModifier, u"\r", u"\n"},
            KeyCase{"EnterWithoutTheKeypad", Qt::Key_Enter, Qt::NoModifier, u"\r", u"\n"},
            KeyCase{"ReturnWithoutText", Qt::Key_Return, Qt::NoModifier, u"", u"\n"},
            KeyCase{"ShiftReturn", Qt::Key_Return, Qt::ShiftModifier, u"\r", u"\n"},
            KeyCase{"ShiftKeypadEnter", Qt::Key_Enter, Qt::KeypadModifier | Qt::ShiftModifier, u"\r", u"\n"},
            KeyCase{"Letter", Qt::Key_A, Qt::NoModifier, u"a", u"a"},
            KeyCase{"ShiftLetter", Qt::Key_A, Qt::ShiftModifier, u"A", u"A"},
            KeyCase{"KeypadDigit", Qt::Key_5, Qt::KeypadModifier, u"5", u"5"},
            KeyCase{"KeypadPoint", Qt::Key_Period, Qt::KeypadModifier, u".", u"."},
            KeyCase{"Tab", Qt::Key_Tab, Qt::NoModifier, u"\t", u"\t"},
            KeyCase{"AltGrCharacterGbkHolds", Qt::Key_E, kAltGr, u"\u20AC", u"\u20AC"},
            KeyCase{"AltGrCharacterGbkLacks", Qt::Key_M, kAltGr, u"\u00B5", u"?"},
            KeyCase{"AltLetter", Qt::Key_A, Qt::AltModifier, u"a", u"a"},
            KeyCase{"CtrlWithTextGbkLacks", Qt::Key_M, Qt::ControlModifier, u"\u00B5", u""},
            KeyCase{"CtrlShiftWithTextGbkLacks", Qt::Key_M, kCtrlShift, u"\u00B5", u""},
            KeyCase{"JoinerTypesWithoutPrinting", 0, Qt::NoModifier, u"\u200D", u"?"},
            KeyCase{"PrivateUse", 0, Qt::NoModifier, u"\uE000", u"?"},
            KeyCase{"SurrogatePair", 0, Qt::NoModifier, u"\U0001F600", u"?"},
            KeyCase{"LoneHighSurrogate", 0, Qt::NoModifier, u"\xD83D" u"a", u""},
            KeyCase{"ControlCharacter", Qt::Key_A, Qt::NoModifier, u"\x01", u""},
            KeyCase{"NoText", Qt::Key_Left, Qt::NoModifier, u"", u"", -1})),
    [](const ::testing::TestParamInfo<std::tuple<const char*, KeyCase>>& info) {
      return std::string(std::string(std::get<0>(info.param)) == "memo" ? "Memo" : "RichEdit") +
             std::get<1>(info.param).name;
    });

// A full box still takes the keys that are shortcuts, whatever text they
// carry: Ctrl+A selects all, Ctrl+Z undoes and Ctrl+Shift+Z redoes.
TEST_F(HeldBoxTyping, AFullBoxStillTakesItsShortcuts) {
  const QString full(32767, u'x');
  memo->setPlainText(full);
  memo->moveCursor(QTextCursor::End);
  type_key(memo, Qt::Key_Backspace, {});
  ASSERT_EQ(memo->toPlainText().size(), 32766);
  QKeyEvent undo(QEvent::KeyPress, Qt::Key_Z, Qt::ControlModifier, QStringLiteral("z"));
  QCoreApplication::sendEvent(memo, &undo);
  ASSERT_EQ(memo->toPlainText().size(), 32767);
  QKeyEvent redo(QEvent::KeyPress, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier, QStringLiteral("Z"));
  QCoreApplication::sendEvent(memo, &redo);
  EXPECT_EQ(memo->toPlainText().size(), 32766);
  QKeyEvent all(QEvent::KeyPress, Qt::Key_A, Qt::ControlModifier, QStringLiteral("a"));
  QCoreApplication::sendEvent(memo, &all);
  type_key(memo, Qt::Key_Backspace, {});
  EXPECT_EQ(memo->toPlainText(), QString());
}

// Text the program writes into a box stays as it is written.
TEST_F(HeldBoxTyping, TheProgramsOwnTextIsKept) {
  line->setText(QStringLiteral(u"电阻R1"));
  EXPECT_EQ(line->text(), QStringLiteral(u"电阻R1"));
  memo->setPlainText(QStringLiteral(u"电源\n在上面"));
  EXPECT_EQ(memo->toPlainText(), QStringLiteral(u"电源\n在上面"));
}

}  // namespace
