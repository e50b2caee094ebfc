// The main window: the form of the laboratory with its tool palette, the
// experiment area, the settings panel in its small and large form, the hint
// box, the two toolbars and the menus. Controls are built from one table and
// reached by their form names; handlers hand over to the program's functions.
#pragma once
#include <QWidget>
#include <string>
#include <vector>

#include "platform/form_builder.h"
#include "platform/qt_canvas.h"

class ImageView;
class QAbstractButton;
class QAction;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTextEdit;
class QTimer;
class QToolBar;

inline constexpr const char* kMainFormName = "MainWindow";
// The designed client size; the frame measures are taken against it.
inline constexpr int kMainClientWidth = 842;
inline constexpr int kMainClientHeight = 621;

// The rows of the main window's form.
const std::vector<FormControlRow>& main_window_form_rows();

class MainWindow : public QWidget {
  Q_OBJECT

 public:
  explicit MainWindow(QWidget* parent = nullptr);
  ~MainWindow() override;

  // A menu item by its caption (GBK), or nullptr.
  QAction* menu_item(const std::string& caption) const;
  // Inserts a button into the picture toolbar at a position (0-based; the
  // end when past it), with a caption, a tip and the number of its picture
  // in the toolbar's picture strip.
  void insert_toolbar_button(int position, const std::string& caption, const std::string& tip, int picture);

  // Controls, named after the form.
  ImageView* display_canvas = nullptr;           // 显示画板
  ImageView* back_canvas = nullptr;              // 后台画板 (never shown)
  QTextEdit* hint_box = nullptr;                 // 实物提示超级编辑框
  QLabel* hint_hidden_mark = nullptr;            // 提示状态标签
  QPlainTextEdit* annotation_editor = nullptr;   // 实物注释编辑框
  QTabWidget* panel_small = nullptr;             // 实物选择夹小
  QTabWidget* panel_large = nullptr;             // 实物选择夹大
  QToolBar* main_toolbar = nullptr;              // 实物工具条
  QToolBar* menu_toolbar = nullptr;              // 菜单工具条
  QPushButton* palette_parent_button = nullptr;  // 实物父按钮
  QLabel* palette_page_label = nullptr;          // 实物上下标签
  QListWidget* font_list_small = nullptr;        // 实物字体名列表框小
  QListWidget* font_list_large = nullptr;        // 实物字体名列表框大
  QMenu* file_menu = nullptr;                    // 文件&F
  QMenu* help_menu = nullptr;                    // 帮助&H
  QTimer* motor_clock = nullptr;                 // 电机时钟, every kAnimationTickMs

  // What the experiment area is drawn on: the back canvas 后台画板 and the
  // canvas that 显示画板 shows (repaint display_canvas after drawing on it).
  QtCanvas back_surface{559, 507};
  QtCanvas display_surface{559, 507};

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void build_menus();
  void build_toolbars();
  void style_controls();
};

// The one main window while it exists, else nullptr.
extern MainWindow* main_window;

// The palette's tool buttons that are unchecked when another tool is chosen.
extern std::vector<QAbstractButton*> tool_buttons;

// MainWindow's will-be-destroyed event: ends the program with exit code 0.
void handle_main_window_destroyed();

// Handlers that later parts of the program fill in; a null hook leaves its
// control inert.
struct MainWindowHooks {
  void (*main_toolbar_button)(int index) = nullptr;  // 实物工具条 button, counted from 0
  void (*menu_toolbar_button)(int index) = nullptr;  // 菜单工具条: 0 文件&F, 1 帮助&H
  void (*main_window_size)() = nullptr;              // the window's size changed
  void (*main_window_placement)() = nullptr;         // minimised, restored or maximised
  // Opens the file named by the first command-line argument (GBK path); filled
  // in by the file commands. Null: the argument is ignored.
  void (*command_line_file)(const std::string& path) = nullptr;
};
extern MainWindowHooks main_window_hooks;
