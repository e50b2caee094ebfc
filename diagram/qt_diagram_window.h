// DiagramWindow, the window of the simplified circuit diagram: its form, the
// build that folds the circuit and draws it on the canvas 电路图画板, and the
// handlers of its controls and of its creation, resizing, minimising and
// destruction. The fold and the layout are Qt-free (diagram/builder).
//
// The canvas holds the whole diagram at the size the layout asks for and
// sits in a scrolled area that takes the room the window gives it: the
// window never grows past the screen, and a resize only moves the view.
#pragma once
#include <QImage>
#include <QWidget>
#include <string>
#include <vector>

#include "diagram/drawer/draw_diagram_node.h"
#include "platform/form_builder.h"
#include "platform/picture.h"
#include "platform/qt_canvas.h"

class ImageView;
class QComboBox;
class QLabel;
class QPushButton;
class QScrollArea;

inline constexpr const char* kDiagramFormName = "DiagramWindow";
// The form's outer size and place.
inline constexpr int kDiagramFormWidth = 447;
inline constexpr int kDiagramFormHeight = 381;

const std::vector<FormControlRow>& diagram_window_form_rows();

class DiagramWindow : public QWidget {
  Q_OBJECT

 public:
  explicit DiagramWindow(QWidget* parent = nullptr);
  ~DiagramWindow() override;

  ImageView* canvas = nullptr;            // 电路图画板, the whole diagram
  QScrollArea* canvas_area = nullptr;     // the part of 电路图画板 the window shows
  QLabel* direction_label = nullptr;      // 电源方向标签
  QComboBox* direction_box = nullptr;     // 电源方向组合框
  QPushButton* refresh_button = nullptr;  // 刷新按钮
  QPushButton* save_button = nullptr;     // 保存按钮

  // What the diagram is drawn on: the whole diagram of the last build. Only
  // a build draws on it; saving the picture saves all of it.
  QtCanvas surface{432, 304};

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
};

// The open window, else nullptr.
extern DiagramWindow* diagram_window;
// The leaf symbols, 1-based through picture_at(); loaded while the window is open.
extern std::vector<Picture> diagram_pictures;
// Pixels per grid unit (96 and 56 while the window is open).
extern int diagram_cell_width;
extern int diagram_cell_height;
// 1 after the window was minimised, until the picture is put back.
extern int diagram_window_was_minimized;
// The canvas's picture as the last successful build left it (the window's
// one picture, shared with its canvas); null when there is none.
extern QImage diagram_image;
// What the window's builds draw the diagram's nodes with: draw_diagram_node,
// unless a test watches the calls.
extern DiagramNodeDrawer diagram_window_node_drawer;

// The main window: the diagram window stays in front of it. nullptr leaves
// the window on its own.
void set_diagram_window_owner(QWidget* owner);

// Loads the window; its created handler builds and shows it (or closes it
// again when the build refuses).
void open_diagram_window();
// Restores the open window when minimised and brings it to the front.
void raise_diagram_window();
struct DiagramHooks {
  // Gives the input focus back to the experiment area 显示画板; null in tests.
  void (*focus_experiment_area)() = nullptr;
};
extern DiagramHooks diagram_hooks;

// Points the hooks of the toolbar and the board at the window.
void install_diagram_window_hooks();

// Folds the circuit of the source and draws it in the open window, sized to
// the diagram but no larger than the screen's available area, and captions
// the window after the source of what it drew. True when it
// drew; false when it refused (the message shown and the window closed) or no
// window is open. A diagram whose picture would not fit
// (diagram_picture_fits), or whose picture cannot be had, is refused too; a
// window that shows the diagram of an earlier build then stays as it was.
bool build_simplified_diagram(DiagramSource source);

enum class DiagramWindowState { kNormal, kMaximized, kMinimized };

// The window's handlers; w and h are the window's outer size. A resize sizes the scrolled area and moves the controls;
// the diagram on the canvas stays whole.
void handle_diagram_window_created();
void handle_diagram_refresh_clicked();
void handle_diagram_save_clicked();
void handle_source_direction_selected(int index);
void handle_diagram_window_resized(int w, int h);
void handle_diagram_window_state_changed(DiagramWindowState state);
void handle_diagram_window_destroyed();
