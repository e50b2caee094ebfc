/*
 * Checks that a table of rows turns into registered toolkit controls with the right places, kinds,
 * grouping, copies and accelerators, and that a missing name stops the program. The fixture builds
 * one shared table on a fresh form before each of its tests; the radio and accelerator tests build
 * small forms of their own under other form names. The register behind find_control is
 * process-wide, so each test relies on destroyed widgets leaving it before the next form is built.
 */
#include "platform/form_builder.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QStyle>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>
#include <memory>

#include "platform/image_view.h"
#include "platform/qt_text.h"
#include "platform/testdata/form_stop_message.h"
#include "platform/widgets_test_app.h"

namespace {

// Order matters: build_form looks a parent up while it builds, so 夹 comes before its pages and 页一
// before its label. 无父 names a parent that no row makes, to exercise the fallback to the form
// itself. The page rows carry zeros because the tab widget sizes its pages.
const std::vector<FormControlRow> kRows = {
    {"标题", "label", "", 8, 70, 72, 24, "工具箱\r\n第二行"},
    {"甲", "option", "", 5, 98, 77, 24, "甲"},
    {"乙", "option", "", 5, 122, 77, 24, "乙"},
    {"普通", "button", "", 5, 146, 77, 24, "普通"},
    {"夹", "tabs", "", 600, 62, 200, 300, ""},
    {"页一", "page", "夹", 0, 0, 0, 0, "元件"},
    {"页二", "page", "夹", 0, 0, 0, 0, "注释"},
    {"页内标签", "label", "页一", 3, 4, 100, 20, "名称："},
    {"画板", "canvas", "", 84, 68, 559, 507, ""},
    {"提示", "rich_edit", "", 4, 578, 835, 40, "放置元件"},
    {"无父", "label", "不存在", 1, 2, 3, 4, ""},
};

// Every test gets a new fixture object, and destroying the old form empties its entries from the
// register, so the same form name can be built again.
class FormBuilderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The toolkit needs its application object before the first QWidget is made.
    ensure_widget_application();
    form = std::make_unique<QWidget>();
    made = build_form(form.get(), "测试窗", kRows);
  }
  std::unique_ptr<QWidget> form;
  int made = 0;
};

TEST_F(FormBuilderTest, EveryRowBecomesAControlAtItsPlace) {
  EXPECT_EQ(made, static_cast<int>(kRows.size()));
  for (const FormControlRow& row : kRows) {
    // find_control gives the control itself, not its control_place; the two are the same here
    // because the table has no scroll_label. Geometry is relative to the parent, so 页内标签 is
    // expected at (3, 4) of its page.
    QWidget* w = find_control("测试窗", row.name);
    ASSERT_NE(w, nullptr) << to_utf8(row.name);
    EXPECT_EQ(control_row(w)->kind, row.kind);
    if (row.kind != "page") {
      EXPECT_EQ(w->geometry(), QRect(row.x, row.y, row.w, row.h)) << to_utf8(row.name);
    }
  }
  // The key is the pair of form and name: a known name under another form misses just as an
  // unknown name does.
  EXPECT_EQ(find_control("别的窗", "标题"), nullptr);
  EXPECT_EQ(find_control("测试窗", "没有"), nullptr);
}

// A name the form holds is found as by find_control; one it does not hold, or
// holds as another kind than the program asks for, is the program's fault: it
// stops, in every build, with one line that reads as the names do.
TEST_F(FormBuilderTest, AControlTheFormLacksStopsTheProgramNamingIt) {
  EXPECT_EQ(named_control("测试窗", "标题"), find_control("测试窗", "标题"));
  EXPECT_NE(named_control_as<QLabel>("测试窗", "标题"), nullptr);
  // named_control accepts any widget and the cast comes afterwards, so a wrong kind yields nullptr
  // here, while required_control with the same kind aborts below.
  EXPECT_EQ(named_control_as<QPushButton>("测试窗", "标题"), nullptr);
  EXPECT_EQ(required_control("测试窗", "普通", QPushButton::staticMetaObject), find_control("测试窗", "普通"));
  // The kind check follows inheritance, so a base class of the control's own class is accepted.
  EXPECT_EQ(required_control("测试窗", "普通", QAbstractButton::staticMetaObject), find_control("测试窗", "普通"));
  // This style runs the test program anew for each death statement instead of continuing in a bare
  // fork, which matters when the process has other threads.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_DEATH(named_control("测试窗", "标题错"), says_only("form 测试窗 has no control named 标题错"));
  EXPECT_DEATH(named_control("别的窗", "标题"), says_only("form 别的窗 has no control named 标题"));
  EXPECT_DEATH(required_control("测试窗", "标题错", QLabel::staticMetaObject),
               says_only("form 测试窗 has no QLabel named 标题错"));
  // 标题 exists but is a QLabel, so the wrong kind ends in the same message as a missing name.
  EXPECT_DEATH(required_control("测试窗", "标题", QPushButton::staticMetaObject),
               says_only("form 测试窗 has no QPushButton named 标题"));
}

TEST_F(FormBuilderTest, KindsCaptionsAndParentsAreTheToolkitsOwn) {
  auto* title = qobject_cast<QLabel*>(find_control("测试窗", "标题"));
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->text(), QString::fromUtf16(u"工具箱\n第二行"));
  auto* tabs = qobject_cast<QTabWidget*>(find_control("测试窗", "夹"));
  ASSERT_NE(tabs, nullptr);
  ASSERT_EQ(tabs->count(), 2);
  EXPECT_EQ(tabs->tabText(1), QString::fromUtf16(u"注释"));
  EXPECT_EQ(find_control("测试窗", "页内标签")->parentWidget(), find_control("测试窗", "页一"));
  // The unknown parent 不存在 fell back to the form.
  EXPECT_EQ(find_control("测试窗", "无父")->parentWidget(), form.get());
  EXPECT_NE(qobject_cast<ImageView*>(find_control("测试窗", "画板")), nullptr);
  auto* hint = qobject_cast<QTextEdit*>(find_control("测试窗", "提示"));
  ASSERT_NE(hint, nullptr);
  EXPECT_EQ(hint->toPlainText(), QString::fromUtf16(u"放置元件"));
}

TEST_F(FormBuilderTest, OptionsFormOneGroupThatCodeMayClearEntirely) {
  auto* a = qobject_cast<QPushButton*>(find_control("测试窗", "甲"));
  auto* b = qobject_cast<QPushButton*>(find_control("测试窗", "乙"));
  auto* plain = qobject_cast<QPushButton*>(find_control("测试窗", "普通"));
  a->click();
  EXPECT_TRUE(a->isChecked());
  b->click();
  EXPECT_TRUE(b->isChecked());
  EXPECT_FALSE(a->isChecked());
  // The click first toggles the button off; the handler of make_option then sets it checked again.
  b->click();  // clicking the checked one keeps it checked
  EXPECT_TRUE(b->isChecked());
  // setChecked emits no clicked signal, so the group handler does not run and nothing is checked
  // again.
  b->setChecked(false);
  EXPECT_FALSE(a->isChecked() || b->isChecked());
  EXPECT_FALSE(plain->isCheckable());
}

TEST_F(FormBuilderTest, CopyIsMadeFromTheRowAndJoinsTheGroup) {
  QWidget* copy = copy_control("测试窗", "甲");
  ASSERT_NE(copy, nullptr);
  EXPECT_NE(copy, find_control("测试窗", "甲"));
  EXPECT_EQ(find_control("测试窗", "甲")->objectName(), copy->objectName());
  EXPECT_EQ(copy->parentWidget(), form.get());
  EXPECT_EQ(copy->geometry(), QRect(5, 98, 77, 24));
  EXPECT_EQ(control_row(copy)->name, "甲");
  // The tag is a property of the one widget, not part of the row, so the copy and its original do
  // not share it.
  set_control_tag(copy, "2");
  EXPECT_EQ(control_tag(copy), "2");
  EXPECT_EQ(control_tag(find_control("测试窗", "甲")), "");

  auto* a = qobject_cast<QPushButton*>(find_control("测试窗", "甲"));
  auto* c = qobject_cast<QPushButton*>(copy);
  // The copy joins the group because the click handler looks siblings up by widget pointer in
  // control_row, where the copy has a row although no name leads to it.
  a->click();
  c->click();
  EXPECT_TRUE(c->isChecked());
  EXPECT_FALSE(a->isChecked());

  delete copy;  // a destroyed copy leaves the register; the original stays
  EXPECT_EQ(find_control("测试窗", "甲"), a);
  EXPECT_EQ(copy_control("测试窗", "没有"), nullptr);
}

TEST_F(FormBuilderTest, DestroyedFormLeavesNothingBehind) {
  // Deleting the form deletes its children at every depth, and each one's destroyed signal removes
  // its entries; the second name checks a label nested in a page.
  form.reset();
  EXPECT_EQ(find_control("测试窗", "标题"), nullptr);
  EXPECT_EQ(find_control("测试窗", "页内标签"), nullptr);
}

}  // namespace

// The plain radio style: one checked in its container, and a second click on
// the checked one keeps it checked (the group is the form's, not the toolkit's).
TEST(FormBuilderRadioTest, RadioRowsBehaveAsOneGroup) {
  ensure_widget_application();
  QWidget form;
  const std::vector<FormControlRow> rows = {{"左", "radio", "", 20, 28, 120, 24, "固定规格"},
                                            {"右", "radio", "", 20, 56, 80, 24, "输入参数"}};
  ASSERT_EQ(build_form(&form, "单选窗", rows), 2);
  auto* left = qobject_cast<QRadioButton*>(find_control("单选窗", "左"));
  auto* right = qobject_cast<QRadioButton*>(find_control("单选窗", "右"));
  ASSERT_NE(left, nullptr);
  ASSERT_NE(right, nullptr);
  left->click();
  EXPECT_TRUE(left->isChecked());
  right->click();
  EXPECT_TRUE(right->isChecked());
  EXPECT_FALSE(left->isChecked());
  // With the toolkit's auto-exclusion off, this click would uncheck the button if the handler did
  // not check it again.
  right->click();
  EXPECT_TRUE(right->isChecked());
  // An auto-exclusive radio button would refuse this call while it is the checked one.
  right->setChecked(false);  // code may still clear both
  EXPECT_FALSE(left->isChecked() || right->isChecked());
}

// Rows under a toolbar line up in the bar as text buttons, and a "&" in any
// caption is the control's accelerator: Alt and the letter, shown underlined.
TEST(FormBuilderAcceleratorTest, AmpersandCaptionsGiveAltLetterShortcuts) {
  ensure_widget_application();
  QWidget form;
  const std::vector<FormControlRow> rows = {
      {"条", "toolbar", "", 0, -16, 784, 40, ""},         {"文件钮", "button", "条", 0, 0, 45, 40, "文件&F"},
      {"帮助钮", "button", "条", 0, 0, 45, 40, "帮助&H"}, {"确定", "button", "", 10, 60, 75, 25, "确定&O"},
      {"勾选", "check", "", 10, 90, 75, 25, "显示&P"},    {"与", "button", "", 10, 120, 75, 25, "甲&&乙"}};
  ASSERT_EQ(build_form(&form, "加速窗", rows), 6);
  auto* bar = qobject_cast<QToolBar*>(find_control("加速窗", "条"));
  auto* file = qobject_cast<QToolButton*>(find_control("加速窗", "文件钮"));
  auto* help = qobject_cast<QToolButton*>(find_control("加速窗", "帮助钮"));
  ASSERT_TRUE(bar && file && help);
  // Each control placed on the bar adds one action, so the order of actions is the order of the
  // rows.
  ASSERT_EQ(bar->actions().size(), 2);
  EXPECT_EQ(bar->widgetForAction(bar->actions()[0]), file);
  EXPECT_EQ(bar->widgetForAction(bar->actions()[1]), help);
  EXPECT_EQ(file->size(), QSize(45, 40));
  EXPECT_EQ(file->toolButtonStyle(), Qt::ToolButtonTextOnly);

  // The last case expects an empty sequence: "&&" stands for a plain ampersand and makes no
  // accelerator.
  const struct {
    const char* name;
    QKeySequence keys;
  } cases[] = {{"文件钮", QKeySequence(Qt::ALT | Qt::Key_F)},
               {"帮助钮", QKeySequence(Qt::ALT | Qt::Key_H)},
               {"确定", QKeySequence(Qt::ALT | Qt::Key_O)},
               {"勾选", QKeySequence(Qt::ALT | Qt::Key_P)},
               {"与", QKeySequence()}};
  for (const auto& c : cases) {
    auto* button = qobject_cast<QAbstractButton*>(find_control("加速窗", c.name));
    ASSERT_NE(button, nullptr) << to_utf8(c.name);
    EXPECT_EQ(button->shortcut(), c.keys) << to_utf8(c.name);
    EXPECT_NE(button->style()->styleHint(QStyle::SH_UnderlineShortcut, nullptr, button), 0) << to_utf8(c.name);
  }
  // The text keeps its "&" marker; only the drawing turns it into an underline.
  EXPECT_EQ(file->text(), QString::fromUtf16(u"文件&F"));
}
