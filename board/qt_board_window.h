// BoardWindow, the window of the hand-drawing board: its form (canvases,
// tool box, component box, settings pages, toolbars, menus), its layout when
// resized, its creation and destruction, and the mapping of the toolkit's
// events onto the board's handlers. The board's own logic is Qt-free and
// reaches the window through the hooks its files fill while it is open
// (qt_board_form.cpp, qt_board_tools.cpp, qt_board_events.cpp and this one).
#pragma once
#include <QWidget>
#include <string>
#include <vector>

#include "model/arrow_sizes.h"
#include "platform/form_builder.h"
#include "platform/qt_canvas.h"

class ImageView;
class QAction;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTextEdit;
class QToolBar;

inline constexpr const char* kBoardFormName = "BoardWindow";
// The designed client size; the window with its frame is 850 x 655.
inline constexpr int kBoardClientWidth = 842;
inline constexpr int kBoardClientHeight = 621;
// The outer size below which the window is enlarged again.
inline constexpr int kBoardMinimumWidth = 840;
inline constexpr int kBoardMinimumHeight = 648;

// The rows of BoardWindow's form.
const std::vector<FormControlRow>& board_window_form_rows();

class BoardWindow : public QWidget {
  Q_OBJECT

 public:
  explicit BoardWindow(QWidget* parent = nullptr);
  ~BoardWindow() override;

  // A menu item by its caption (GBK), or nullptr.
  QAction* menu_item(const std::string& caption) const;

  ImageView* front_canvas = nullptr;            // 前绘画板
  ImageView* back_canvas = nullptr;             // 后绘画板 (never shown)
  QPlainTextEdit* annotation_editor = nullptr;  // 手绘注释编辑框
  QTextEdit* hint_box = nullptr;                // 手绘提示超级编辑框
  QTabWidget* tabs = nullptr;                   // 手绘选择夹
  QToolBar* toolbar = nullptr;                  // 手绘工具条
  QToolBar* menu_toolbar = nullptr;             // 菜单工具条
  QPushButton* parent_button = nullptr;         // 手绘父按钮
  QLabel* page_label = nullptr;                 // 手绘上下标签
  ImageView* arrow_preview = nullptr;           // 手绘箭头画板
  QMenu* file_menu = nullptr;                   // 文件&F
  QMenu* help_menu = nullptr;                   // 帮助&H
  // The component box's buttons in button order; the first is 手绘父按钮.
  std::vector<QPushButton*> box_buttons;

  // What the board is drawn on, following the canvases' size.
  QtCanvas back_surface{621, 502};
  QtCanvas front_surface{621, 502};
  QtCanvas arrow_preview_surface{kBoardArrowPreviewWidth, kArrowPreviewHeight};

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void build_toolbars();
  void build_menus();
  void style_controls();
  void connect_controls();
};

// The open board window, else nullptr.
extern BoardWindow* board_window;

// Loads BoardWindow, not modal, or brings the open one to the front.
void open_board_window();
// Restores the open window when minimised and brings it to the front.
void bring_board_window_to_front();
// Writes the element box 名称编辑框, 类别编辑框 and 手绘元说明标签.
void show_board_element_box(const std::string& name, const std::string& kind, const std::string& usage);

// The window's handlers, named as the board's design names them.
void handle_board_window_created();
void handle_board_window_destroyed();
void handle_board_window_position_changed();
void handle_board_window_resized();
void lay_out_board_component_box();
void refresh_board_component_box();
void toggle_board_box_page();
void handle_board_box_button_clicked(QWidget* button);
void fill_board_font_name_list();
void init_board_annotation_font();
void handle_board_toolbar_click(int index);
void handle_board_menu_bar_click(int index);
void handle_board_name_box_pressed();

// The general usage text of board elements (four lines).
extern const char* const kBoardElementHint;
