#include "diagram/qt_diagram_window.h"

#include <QCloseEvent>
#include <algorithm>
#include <cstdio>
#include <QComboBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollArea>

#include "base/hooks.h"
#include "model/model.h"
#include "base/numbers.h"
#include "diagram/builder/build_driver.h"
#include "diagram/drawer/draw_diagram_node.h"
#include "diagram/drawer/leaf.h"
#include "files/file_hooks.h"
#include "files/picture_saving.h"
#include "platform/image_view.h"
#include "platform/messages.h"
#include "platform/picture_loading.h"
#include "platform/qt_text.h"

DiagramWindow* diagram_window = nullptr;
std::vector<Picture> diagram_pictures;
DiagramHooks diagram_hooks;
REGISTER_HOOK(diagram_hooks.focus_experiment_area);

int diagram_cell_width = kDiagramCellWidth;
int diagram_cell_height = kDiagramCellHeight;
int diagram_window_was_minimized = 0;
QImage diagram_image;
DiagramNodeDrawer diagram_window_node_drawer = draw_diagram_node;

namespace {

QPointer<QWidget> window_owner;

// What the folds keep from one build to the next (the window builds the same
// circuit again whenever the direction or the source is changed).
DiagramFoldContext diagram_fold_context;

// A window that its owner keeps in front, as the instrument windows are.
Qt::WindowFlags form_flags() {
  if (!window_owner) return Qt::Window;
  return Qt::Dialog | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint;
}

void load_diagram_pictures() {
  diagram_pictures.clear();
  for (int n = 1; n <= kDiagramSymbolCount; ++n) {
    char name[32];
    std::snprintf(name, sizeof name, "diagram_symbol_%02d", n);
    diagram_pictures.push_back(load_builtin_picture(name));
  }
}

// The frame the window manager puts around the window: known once the window
// has shown; never taken smaller than the form's own.
QSize frame_size(const QWidget& w) {
  const QSize frame = w.frameGeometry().size() - w.geometry().size();
  return {std::max(frame.width(), kFormFrameWidth), std::max(frame.height(), kFormFrameHeight)};
}

// The window takes the outer size the build asks for, but no more than the
// screen's available area, and moves to lie inside it; the canvas area and
// the buttons follow at once, whether or not the toolkit reports the new size
// before the window shows.
void set_window_size(int outer_width, int outer_height) {
  DiagramWindow& w = *diagram_window;
  if (const QScreen* screen = w.screen()) {
    const QRect room = screen->availableGeometry();
    const QSize frame = frame_size(w);
    outer_width = std::min(outer_width, room.width() - frame.width() + kFormFrameWidth);
    outer_height = std::min(outer_height, room.height() - frame.height() + kFormFrameHeight);
    const int framed_width = outer_width - kFormFrameWidth + frame.width();
    const int framed_height = outer_height - kFormFrameHeight + frame.height();
    const QPoint at = w.pos();
    const QPoint inside(std::clamp(at.x(), room.left(), room.left() + room.width() - framed_width),
                        std::clamp(at.y(), room.top(), room.top() + room.height() - framed_height));
    if (inside != at) w.move(inside);
  }
  w.resize(outer_width - kFormFrameWidth, outer_height - kFormFrameHeight);
  handle_diagram_window_resized(outer_width, outer_height);
}

// The canvas takes the size of the new diagram. The window keeps one picture:
// a diagram of the same size is drawn over the last one in place, and one of
// another size gets its room only after the last one's has gone. false when
// that room cannot be had: the canvas then holds no picture.
bool prepare_surface(int width, int height) {
  QtCanvas& surface = diagram_window->surface;
  diagram_image = QImage();  // shared with the canvas; released so that drawing needs no copy
  if (surface.width() == width && surface.height() == height) return true;
  return surface.resize(1, 1) && surface.resize(width, height);
}

// The picture as 0xBBGGRR pixels.
Picture picture_of(const QImage& image) {
  Picture picture;
  picture.name = "diagram";
  picture.width = image.width();
  picture.height = image.height();
  picture.pixels.resize(static_cast<size_t>(picture.width) * picture.height);
  for (int y = 0; y < picture.height; ++y)
    for (int x = 0; x < picture.width; ++x) {
      const QRgb rgb = image.pixel(x, y);
      picture.pixels[static_cast<size_t>(y) * picture.width + x] = qRed(rgb) | qGreen(rgb) << 8 | qBlue(rgb) << 16;
    }
  return picture;
}

void show_canvas() {
  if (diagram_window) diagram_window->canvas->update();
}

// A refused build ends the window: the handler runs now, so the openers see
// it closed, and the widget goes once the event that started the build is over.
void destroy_diagram_window() {
  DiagramWindow* w = diagram_window;
  if (!w) return;
  handle_diagram_window_destroyed();
  w->hide();
  w->deleteLater();
}

bool refuse(const char* text, const char* title) {
  show_message(text, title);
  destroy_diagram_window();
  return false;
}

// A circuit the drawing cannot take: the window closes, showing nothing.
bool refuse_beyond_capacity() {
  diagram_image = QImage();
  return refuse(kBeyondCapacityMessage, kBeyondCapacityTitle);
}

// A diagram too large to draw: a window that shows an earlier build's diagram
// keeps it, and says so; one that shows none closes, as after other refusals.
bool refuse_too_large() {
  if (diagram_image.isNull()) return refuse(kDiagramTooLargeMessage, kDiagramTooLargeTitle);
  show_message(kDiagramTooLargeKeptMessage, kDiagramTooLargeTitle);
  return false;
}

// The terminals draw_diagram_layout hands the node drawer: the item across the
// source (Layout A), the pseudo source and the free circuits.
// The window is where the diagram meets the model: the circuit of the source
// and what the drawer reads are taken from it here and handed over.
DiagramCircuit circuit_of_source(DiagramSource source) {
  if (source == DiagramSource::kExperimentArea) return experiment_area_circuit(experiment.components, experiment.wires);
  if (source == DiagramSource::kBoard) return board_circuit(board.board_elements, board.board_wires, board.board_nodes);
  return {};
}

DiagramDrawInputs draw_inputs() {
  DiagramDrawInputs inputs;
  inputs.source_direction = instruments.source_direction;
  inputs.diagram_source = diagram_source_of(instruments.diagram_source);
  inputs.multimeter_components = &experiment.components;
  inputs.multimeter_index = experiment.multimeter_index;
  inputs.pictures = &diagram_pictures;
  inputs.node_drawer = diagram_window_node_drawer;
  return inputs;  // the lead marks are the build's own
}

// The openers ask diagram_drawn whether a window with a diagram is open: a
// build that drew leaves one, and so does a build refused as too large in a
// window that keeps the diagram it showed; every other refusal closes it.
void build_and_note_result() {
  build_simplified_diagram(diagram_source_of(instruments.diagram_source));
  instruments.diagram_drawn = diagram_window && !diagram_image.isNull() ? 1 : 0;
}

}  // namespace

const std::vector<FormControlRow>& diagram_window_form_rows() {
  static const std::vector<FormControlRow> rows = {
      {"电路图画板", "canvas", "", 4, 4, 432, 304, ""},
      {"电源方向标签", "label", "", 8, 318, 80, 24, "电源正极指向："},
      {"电源方向组合框", "combo", "", 88, 320, 56, 20, ""},
      {"刷新按钮", "button", "", 268, 316, 64, 27, "刷 新"},
      {"保存按钮", "button", "", 350, 316, 64, 27, "保 存"},
  };
  return rows;
}

DiagramWindow::DiagramWindow(QWidget* parent) : QWidget(parent ? parent : window_owner.data(), form_flags()) {
  diagram_window = this;
  setAttribute(Qt::WA_DeleteOnClose, true);
  setWindowTitle(QString::fromUtf16(u"简化电路图"));
  move(50, 50);
  build_form(this, kDiagramFormName, diagram_window_form_rows());
  canvas = named_control_as<ImageView>(kDiagramFormName, "电路图画板");
  direction_label = named_control_as<QLabel>(kDiagramFormName, "电源方向标签");
  direction_box = named_control_as<QComboBox>(kDiagramFormName, "电源方向组合框");
  refresh_button = named_control_as<QPushButton>(kDiagramFormName, "刷新按钮");
  save_button = named_control_as<QPushButton>(kDiagramFormName, "保存按钮");
  // The caption stays on one line; the form gives it no room for a second.
  direction_label->setWordWrap(false);
  direction_box->addItem(QString::fromUtf16(u"左侧"));
  direction_box->addItem(QString::fromUtf16(u"右侧"));
  // The canvas shows the whole diagram inside a scrolled area at the
  // canvas's place; beyond a smaller diagram the area is white, as the canvas is.
  canvas_area = new QScrollArea(this);
  canvas_area->setFrameShape(QFrame::NoFrame);
  canvas_area->setGeometry(canvas->geometry());
  canvas_area->viewport()->setAutoFillBackground(true);
  QPalette white = canvas_area->viewport()->palette();
  white.setColor(QPalette::Window, Qt::white);
  canvas_area->viewport()->setPalette(white);
  canvas_area->setWidget(canvas);
  canvas_area->lower();
  canvas->set_image_source(&surface.image());
  canvas->resize(surface.width(), surface.height());
  resize(kDiagramFormWidth - kFormFrameWidth, kDiagramFormHeight - kFormFrameHeight);
  connect(refresh_button, &QPushButton::clicked, this, [] { handle_diagram_refresh_clicked(); });
  connect(save_button, &QPushButton::clicked, this, [] { handle_diagram_save_clicked(); });
  // Only the user's choice builds; setting the item from the program does not.
  connect(direction_box, &QComboBox::activated, this, [](int index) { handle_source_direction_selected(index); });
}

DiagramWindow::~DiagramWindow() {
  if (diagram_window == this) handle_diagram_window_destroyed();
}

void DiagramWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  handle_diagram_window_resized(event->size().width() + kFormFrameWidth, event->size().height() + kFormFrameHeight);
}

void DiagramWindow::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::WindowStateChange && diagram_window == this)
    handle_diagram_window_state_changed(isMinimized()   ? DiagramWindowState::kMinimized
                                        : isMaximized() ? DiagramWindowState::kMaximized
                                                        : DiagramWindowState::kNormal);
}

void DiagramWindow::closeEvent(QCloseEvent* event) {
  if (diagram_window == this) handle_diagram_window_destroyed();
  QWidget::closeEvent(event);
}

void set_diagram_window_owner(QWidget* owner) { window_owner = owner; }

void open_diagram_window() {
  if (diagram_window) return;
  new DiagramWindow;
  handle_diagram_window_created();
}

void raise_diagram_window() {
  if (!diagram_window) return;
  if (diagram_window->isMinimized()) diagram_window->showNormal();
  diagram_window->raise();
  diagram_window->activateWindow();
}

void install_diagram_window_hooks() {
  file_hooks.open_diagram_window = open_diagram_window;
  file_hooks.raise_diagram_window = raise_diagram_window;
  file_hooks.build_simplified_diagram = [](int source) { build_simplified_diagram(diagram_source_of(source)); };
}

bool build_simplified_diagram(DiagramSource source) {
  if (!diagram_window) return false;
  DiagramBuild build = fold_simplified_diagram(circuit_of_source(source), diagram_fold_context);
  if (build.outcome == DiagramOutcome::kNoSupply) return refuse(kNoSupplyMessage, kNoSupplyTitle);
  if (build.outcome == DiagramOutcome::kBeyondCapacity) return refuse_beyond_capacity();
  const int direction = instruments.source_direction;
  const DiagramLayout layout =
      plan_diagram_layout(build, direction, diagram_cell_width, diagram_cell_height, prefs.frame_extra_height);
  // The diagram: the canvas of a window of the size the layout asks for. One
  // too large is refused before the window changes or a pixel is made.
  int width = 0, height = 0;
  diagram_picture_size(layout, width, height);
  if (!diagram_picture_fits(width, height)) return refuse_too_large();
  // A diagram nested deeper than the drawer goes would be drawn without its
  // innermost parts, and one whose drawing would take the build past its
  // limit keeps the window waiting: either is beyond the drawing capacity.
  if (!drawing_within_bounds(build, layout, diagram_fold_context)) return refuse_beyond_capacity();
  set_window_size(layout.window_width, layout.window_height);
  if (!prepare_surface(width, height)) return refuse_too_large();
  // The picture put back after a minimise is not the ground of a new diagram.
  diagram_window->surface.set_background(nullptr);
  DiagramDrawInputs inputs = draw_inputs();
  inputs.steps = &diagram_fold_context.work.drawing;
  draw_diagram_layout(diagram_window->surface, build, layout, diagram_cell_width, diagram_cell_height, inputs);
  diagram_image = diagram_window->surface.image();
  diagram_window->canvas->resize(diagram_window->surface.width(), diagram_window->surface.height());
  // The caption goes with the diagram shown: an opener of the other source
  // builds again in the open window, and a refused build keeps both.
  if (source == DiagramSource::kExperimentArea)
    diagram_window->setWindowTitle(QString::fromUtf16(u"实物图生成简化电路图"));
  if (source == DiagramSource::kBoard) diagram_window->setWindowTitle(QString::fromUtf16(u"手绘图生成简化电路图"));
  diagram_window->show();
  show_canvas();
  return true;
}

void handle_diagram_window_created() {
  instruments.source_direction = 0;
  load_diagram_pictures();
  diagram_cell_width = kDiagramCellWidth;
  diagram_cell_height = kDiagramCellHeight;
  diagram_window->direction_box->setCurrentIndex(instruments.source_direction);
  build_and_note_result();  // which captions the window after the source
}

void handle_diagram_refresh_clicked() { build_and_note_result(); }

void handle_diagram_save_clicked() {
  // The save dialog and its question belong to this window, which stays in view.
  const DialogOwner owner(diagram_window);
  save_canvas_picture(3);
}

void handle_source_direction_selected(int index) {
  if (index == 0 || index == 1) instruments.source_direction = index;
  build_and_note_result();
}

void handle_diagram_window_resized(int w, int h) {
  if (!diagram_window) return;
  DiagramWindow& f = *diagram_window;
  f.canvas_area->resize(std::max(w - kDiagramFrameWidth, 1), std::max(h - kDiagramFrameHeight, 1));
  f.refresh_button->move(w - 179, h - 65);
  f.save_button->move(w - 97, h - 65);
  f.direction_label->move(f.direction_label->x(), h - 65 + 2);
  f.direction_box->move(f.direction_box->x(), h - 65 + 4);
}

void handle_diagram_window_state_changed(DiagramWindowState state) {
  if (!diagram_window) return;
  if (diagram_window_was_minimized == 1 && state == DiagramWindowState::kNormal) {
    // Only a build draws on the canvas, so it still shares the picture; were
    // it drawn on meanwhile, the picture is put back.
    QtCanvas& surface = diagram_window->surface;
    if (surface.image().cacheKey() != diagram_image.cacheKey() && !diagram_image.isNull()) {
      const Picture picture = picture_of(diagram_image);
      // Without the room for it the canvas holds no pixels and is not drawn on.
      if (surface.resize(picture.width, picture.height)) {
        surface.set_background(&picture);
        surface.clear();
        surface.set_background(nullptr);
      }
    }
    diagram_window_was_minimized = 0;
    show_canvas();
  } else if (state == DiagramWindowState::kMinimized) {
    diagram_window_was_minimized = 1;
  }
}

void handle_diagram_window_destroyed() {
  diagram_window = nullptr;
  instruments.diagram_drawn = 0;
  diagram_image = QImage();
  diagram_pictures.clear();
  diagram_window_was_minimized = 0;
  call_hook(diagram_hooks.focus_experiment_area);
}
