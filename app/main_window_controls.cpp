#include "app/main_window_controls.h"

#include <QAction>
#include <QIcon>
#include <QEvent>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTextCursor>
#include <QTextEdit>
#include <QToolBar>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>

#include "app/main_window.h"
#include "app/wiring.h"
#include "model/arrow_sizes.h"
#include "model/drawing_colours.h"
#include "model/model.h"
#include "controls/qt_about_window.h"
#include "controls/annotation_font.h"
#include "controls/arrow_settings.h"
#include "controls/dialog_choices.h"
#include "controls/help.h"
#include "controls/outside.h"
#include "controls/palette.h"
#include "controls/panel.h"
#include "controls/parameter_dialog.h"
#include "controls/qt_parameter_dialog.h"
#include "controls/preference_menus.h"
#include "controls/unknown_flag.h"
#include "controls/window_layout.h"
#include "controls/install_hooks.h"
#include "experiment_view/instruments.h"
#include "files/file_hooks.h"
#include "experiment_view/qt_instrument_windows.h"
#include "interaction/panel_rows.h"
#include "platform/cursors.h"
#include "platform/fonts.h"
#include "platform/image_view.h"
#include "platform/messages.h"
#include "platform/pictures.h"
#include "platform/qt_canvas.h"
#include "platform/qt_text.h"
#include "platform/run_environment.h"
#include "platform/text_boxes.h"
#include "interaction/hooks.h"

namespace {

QWidget* named(const std::string& name) { return named_control(kMainFormName, name); }
template <class T>
T* named_as(const std::string& name) {
  return qobject_cast<T*>(named(name));
}
const char* const kTwins[] = {"小", "大"};

void set_label_background(QWidget* w, const QColor& colour) {
  if (!w) return;
  QPalette p = w->palette();
  p.setColor(QPalette::Window, colour);
  w->setAutoFillBackground(true);
  w->setPalette(p);
}

QColor colour_of(int bgr) { return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF); }

// The 12 x 12 marks of the component page: a green tick, a yellow question mark.
QImage mark_image(MarkPicture mark) {
  if (mark == MarkPicture::None) return QImage();
  QImage image(12, 12, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter p(&image);
  if (mark == MarkPicture::Tick) {
    p.setPen(QPen(QColor(0, 160, 0), 2));
    p.drawLine(2, 6, 5, 9);
    p.drawLine(5, 9, 10, 2);
  } else {
    p.setPen(QPen(QColor(220, 170, 0), 2));
    p.drawArc(3, 1, 6, 5, 0, 180 * 16);
    p.drawLine(9, 4, 6, 7);
    p.drawLine(6, 7, 6, 8);
    p.drawPoint(6, 10);
  }
  return image;
}

// The page-turn label's triangle, white on grey-green: down on the first page.
QImage page_image(bool second_page) {
  QImage image(23, 24, QImage::Format_RGB32);
  image.fill(QColor(kPaletteGround.red, kPaletteGround.green, kPaletteGround.blue));
  QPainter p(&image);
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::white);
  QPolygon down({QPoint(5, 8), QPoint(17, 8), QPoint(11, 16)});
  QPolygon up({QPoint(5, 16), QPoint(17, 16), QPoint(11, 8)});
  p.drawPolygon(second_page ? up : down);
  return image;
}

// A caption shares its row with a box; one wider than its label (the small
// panel's "触点位置(%)：", "是否下划线：") is written smaller rather than
// wrapped onto a second line that the row has no room to show.
void fit_caption_to_label(QLabel* label) {
  if (!label || !label->parentWidget() || label->text().contains(u'\n')) return;
  const QFont base = label->parentWidget()->font();
  if (label->height() >= 2 * QFontMetrics(base).height()) return;  // a text block, not a caption
  const int room = label->contentsRect().width();
  QFont font = base;
  for (int px = QFontInfo(base).pixelSize(); px > 8 && QFontMetrics(font).horizontalAdvance(label->text()) > room;)
    font.setPixelSize(--px);
  label->setFont(font);
}

// A box shows as much of a value (a label may be megabytes long) as it
// holds, and a label as much as a box; neither gives anything back to the
// component, so the start shown is all it ever has.
void apply_settings_panel() {
  for (const auto& [name, state] : settings_panel.controls) {
    for (const char* twin : kTwins) {
      QWidget* w = named(name + twin);
      if (auto* edit = qobject_cast<QLineEdit*>(w)) {
        const QString shown = qt_text_start(state.text, kLongestBoxText);
        if (edit->text() != shown) {
          edit->setText(shown);
          // A value wider than the small panel's box reads from its beginning.
          edit->setCursorPosition(0);
        }
        edit->setEnabled(state.enabled != 0);
        QPalette p = edit->palette();
        p.setColor(QPalette::Text, colour_of(state.colour));
        edit->setPalette(p);
      } else if (auto* label = qobject_cast<QLabel*>(w)) {
        label->setText(display_text_start(state.text, kLongestBoxText));
        fit_caption_to_label(label);
      }
    }
  }
  for (const char* twin : kTwins)
    if (auto* mark = named_as<ImageView>(std::string("实物问对框") + twin))
      mark->set_image(mark_image(settings_panel.mark));
}

void apply_cursor(QWidget* w, CursorKind kind) {
  if (!w) return;
  switch (kind) {
    case CursorKind::Hand: set_standard_cursor(w, 14); break;
    case CursorKind::Cross: set_standard_cursor(w, 2); break;
    case CursorKind::IBeam: set_standard_cursor(w, 3); break;
    case CursorKind::Eraser: w->setCursor(eraser_cursor()); break;
    case CursorKind::Colouring: w->setCursor(colouring_cursor()); break;
    case CursorKind::Arrow: set_standard_cursor(w, 1); break;
  }
}

void connect_slot_button(QPushButton* button);

// A palette picture fills nearly the whole button, ground and all, so the
// checked button's tinted face would hardly show: the checked state gets the
// picture with its ground (the colour of its corner, give or take the
// picture's noise) left out.
QIcon checked_shows_through(const QImage& image, const QIcon& normal) {
  QIcon icon = normal;
  QImage on = image.convertToFormat(QImage::Format_ARGB32);
  if (on.isNull()) return icon;
  // The ground is the commonest opaque colour; parts already left out stay so.
  std::map<QRgb, int> counts;
  for (int y = 0; y < on.height(); ++y)
    for (int x = 0; x < on.width(); ++x) {
      const QRgb p = on.pixel(x, y);
      if (qAlpha(p) >= 128) ++counts[qRgb(qRed(p) & 0xF0, qGreen(p) & 0xF0, qBlue(p) & 0xF0)];
    }
  if (counts.empty()) return icon;
  auto commonest = counts.begin();
  for (auto c = counts.begin(); c != counts.end(); ++c)
    if (c->second > commonest->second) commonest = c;
  QColor ground;
  int sum_r = 0, sum_g = 0, sum_b = 0, n = 0;
  for (int y = 0; y < on.height(); ++y)
    for (int x = 0; x < on.width(); ++x) {
      const QRgb p = on.pixel(x, y);
      if (qAlpha(p) >= 128 && qRgb(qRed(p) & 0xF0, qGreen(p) & 0xF0, qBlue(p) & 0xF0) == commonest->first) {
        sum_r += qRed(p), sum_g += qGreen(p), sum_b += qBlue(p), ++n;
      }
    }
  ground = QColor(sum_r / n, sum_g / n, sum_b / n);
  for (int y = 0; y < on.height(); ++y)
    for (int x = 0; x < on.width(); ++x) {
      const QColor p = on.pixelColor(x, y);
      if (p.alpha() < 128) continue;
      if (std::abs(p.red() - ground.red()) + std::abs(p.green() - ground.green()) +
              std::abs(p.blue() - ground.blue()) <=
          30)
        on.setPixelColor(x, y, Qt::transparent);
    }
  icon.addPixmap(QPixmap::fromImage(on), QIcon::Normal, QIcon::On);
  return icon;
}

QIcon palette_icon(const Picture& face) {
  static std::map<const Picture*, QIcon> made;
  auto it = made.find(&face);
  if (it != made.end()) return it->second;
  const QImage image = image_from_picture(face);
  return made[&face] = checked_shows_through(image, QIcon(QPixmap::fromImage(image)));
}

void apply_palette() {
  MainWindow* w = main_window;
  if (!w) return;
  while (static_cast<int>(tool_buttons.size()) > palette.slot_count && tool_buttons.size() > 1) {
    delete tool_buttons.back();
    tool_buttons.pop_back();
  }
  while (static_cast<int>(tool_buttons.size()) < palette.slot_count) {
    auto* copy = qobject_cast<QPushButton*>(copy_control(kMainFormName, "实物父按钮"));
    if (!copy) break;
    const int k = static_cast<int>(tool_buttons.size()) + 1;
    copy->setGeometry(kPaletteSlotLeft, kPaletteFirstSlotTop + kPaletteSlotHeight * (k - 1), kPaletteSlotWidth,
                      kPaletteSlotHeight);
    set_control_tag(copy, int_to_text(k));
    copy->show();
    connect_slot_button(copy);
    tool_buttons.push_back(copy);
  }
  for (size_t i = 0; i < tool_buttons.size(); ++i) {
    auto* button = qobject_cast<QPushButton*>(tool_buttons[i]);
    if (!button || i >= palette.slot_entry.size()) continue;
    const int entry = palette.slot_entry[i];
    if (const Picture* face = picture_at(pictures.toolbox_captions, entry)) {
      button->setText(QString());
      button->setIcon(palette_icon(*face));
      button->setIconSize(QSize(face->width, face->height));
    } else if (entry >= 1 && entry <= kPaletteSize) {
      button->setText(qt_text(experiment.toolbox_tools[entry]));
    }
    button->setChecked(palette.slot_checked[i] != 0);
  }
  if (auto* b = named_as<QPushButton>("实物_选择")) b->setChecked(palette.select_checked != 0);
  if (auto* b = named_as<QPushButton>("实物_删除")) b->setChecked(palette.delete_checked != 0);
  if (auto* b = named_as<QPushButton>("实物_导线")) b->setChecked(palette.wire_checked != 0);
  if (QWidget* box = named("元件箱底标签")) box->resize(box->width(), palette.box_label_height);
  if (QLabel* page = w->palette_page_label) {
    page->setVisible(palette.page_label_visible != 0);
    page->setText(QString());
    page->setPixmap(QPixmap::fromImage(page_image(palette.second_page_picture != 0)));
  }
  apply_cursor(w->display_canvas, palette.area_cursor);
  static const char* const kBars[] = {"实物元件彩条框", "实物注释彩条框", "实物箭头彩条框"};
  if (palette.bar_page >= 0 && palette.bar_page <= 2)
    for (const char* twin : kTwins)
      apply_cursor(named(std::string(kBars[palette.bar_page]) + twin), palette.bar_cursor);
  w->panel_small->setCurrentIndex(palette.settings_page);
  w->panel_large->setCurrentIndex(palette.settings_page);
}

void apply_drawing_colour() {
  MainWindow* w = main_window;
  if (!w) return;
  set_label_background(named("实物导线标签"), colour_of(experiment.drawing_colour));
  QPalette p = w->annotation_editor->palette();
  p.setColor(QPalette::Text, colour_of(experiment.drawing_colour));
  w->annotation_editor->setPalette(p);
}

std::unique_ptr<QtCanvas> arrow_small_surface, arrow_large_surface, measure_surface;

void apply_arrow_settings() {
  for (const char* twin : kTwins) {
    if (auto* e = named_as<QLineEdit>(std::string("实物箭刃编辑框") + twin)) e->setText(qt_text(arrow_blade_text));
    if (auto* e = named_as<QLineEdit>(std::string("实物箭柄编辑框") + twin)) e->setText(qt_text(arrow_shaft_text));
  }
  for (const char* twin : kTwins)
    if (auto* spin = named_as<QSpinBox>(std::string("实物箭类调节器") + twin);
        spin && spin->value() != prefs.arrow_type) {
      spin->blockSignals(true);
      spin->setValue(prefs.arrow_type);
      spin->blockSignals(false);
    }
  if (auto* v = named_as<ImageView>("实物箭头画板小")) v->update();
  if (auto* v = named_as<ImageView>("实物箭头画板大")) v->update();
}

void apply_annotation_font() {
  MainWindow* w = main_window;
  if (!w) return;
  const AnnotationFontLabels& l = annotation_font_labels;
  const std::pair<const char*, const std::string*> labels[] = {{"实物字体名标签", &l.face},
                                                               {"实物字体大小标签", &l.size},
                                                               {"粗体标签", &l.bold},
                                                               {"倾斜标签", &l.italic},
                                                               {"下划线标签", &l.underline}};
  for (const auto& [base, text] : labels)
    for (const char* twin : kTwins)
      if (auto* label = named_as<QLabel>(std::string(base) + twin); label && !text->empty())
        label->setText(qt_text(*text));
  const FontSpec& f = annotation_editor_font;
  QFont font = font_for(f.name, f.size);
  font.setBold(f.bold != 0);
  font.setItalic(f.italic != 0);
  font.setUnderline(f.underline != 0);
  font.setStrikeOut(f.strikeout != 0);
  w->annotation_editor->setFont(font);
  const char* const lists[2] = {"实物字体名列表框", "实物字体大小列表框"};
  for (int list = 0; list < 2; ++list)
    for (int twin = 0; twin < 2; ++twin)
      if (auto* box = named_as<QListWidget>(std::string(lists[list]) + kTwins[twin])) {
        const DropDownList& d = annotation_font_lists[list][twin];
        if (d.visible) {
          open_drop_down_list(box, d.left, d.top);
          box->setFocus();
        } else {
          close_drop_down_list(box);
        }
      }
}

void apply_menu_checks(const std::vector<MenuCheck>& checks) {
  if (!main_window) return;
  for (const MenuCheck& c : checks)
    if (QAction* item = main_window->menu_item(c.item)) item->setChecked(c.checked == 1);
}

// The panel's places count from the top of the whole tab control, its tabs
// included; a toolkit page starts below the tabs, so what reaches down to the
// control's bottom is raised by the height of the tabs.
void fit_into_tab_page(QWidget* c, ControlRect& r) {
  QTabWidget* tabs = nullptr;
  for (QWidget* p = c->parentWidget(); p && !tabs; p = p->parentWidget()) tabs = qobject_cast<QTabWidget*>(p);
  if (!tabs || !tabs->currentWidget()) return;
  const int tab_bar = tabs->height() - tabs->currentWidget()->height();
  if (tab_bar <= 0) return;
  if (r.height >= 0) r.height -= tab_bar;
  else if (r.top >= 0) r.top -= tab_bar;
}

// Puts the controls at the places a layout gives them: inside the client area,
// and inside the tab pages where they sit on one.
void place_controls(std::vector<ControlRect> rects) {
  if (main_window) keep_panel_inside_client(rects, main_window->width());
  for (ControlRect& r : rects) {
    QWidget* c = control_place(named(r.name));
    if (!c) continue;
    fit_into_tab_page(c, r);
    c->setGeometry(r.left < 0 ? c->x() : r.left, r.top < 0 ? c->y() : r.top, r.width < 0 ? c->width() : r.width,
                   r.height < 0 ? c->height() : r.height);
  }
  // The small panel's usage text reaches 3 px under the colour bar: its last
  // line, scrolled to the end, stays above the bar.
  for (const char* twin : kTwins) {
    auto* text = named_as<QLabel>(std::string(kPanelDescriptionLabel) + twin);
    const QWidget* bar = named(std::string("实物元件彩条框") + twin);
    if (!text || !bar) continue;
    const int covered = control_place(text)->geometry().bottom() + 1 - bar->y();
    text->setContentsMargins(0, 0, 0, std::max(0, covered));
  }
}

// The layout reads the window's outer size, as the size event does.
void apply_panel_size() {
  MainWindow* w = main_window;
  if (!w) return;
  w->panel_large->setVisible(prefs.settings_panel_large == 1);
  w->panel_small->setVisible(prefs.settings_panel_large != 1);
  const int width = w->width() + kFormFrameWidth, height = w->height() + kFormFrameHeight;
  const int ew = prefs.frame_extra_width, eh = prefs.frame_extra_height;
  place_controls(prefs.settings_panel_large == 1 ? lay_out_large_settings_panel(width, height, ew, eh)
                                                 : lay_out_small_settings_panel(width, height, ew, eh));
  // The experiment area changed its width: whoever handles the window's size
  // also fits what is drawn on the area to it.
  if (main_window_not_minimised) call_hook(main_window_hooks.main_window_size);
}

// Each control the controls listen to gets a filter of its own, a child of
// the control, which holds its actions: they live and die with the control.
class ControlsEvents : public QObject {
 public:
  using QObject::QObject;
  using Action = std::function<void(QMouseEvent*)>;
  struct Actions {
    Action press, release, double_click, move;
    std::function<void()> focus_out;
  };
  Actions actions;

  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* mouse_event = dynamic_cast<QMouseEvent*>(event);
    const Actions& a = actions;
    if (event->type() == QEvent::FocusOut && a.focus_out) {
      a.focus_out();
      return false;
    }
    if (!mouse_event) return false;
    // A disabled control takes no mouse input: the panel disables the boxes
    // whose values may not be changed, and their presses must open nothing.
    if (auto* widget = qobject_cast<QWidget*>(watched); widget && !widget->isEnabled()) return false;
    switch (event->type()) {
      case QEvent::MouseButtonPress:
        if (a.press && mouse_event->button() == Qt::LeftButton) a.press(mouse_event);
        break;
      case QEvent::MouseButtonRelease:
        if (a.release) a.release(mouse_event);
        break;
      case QEvent::MouseButtonDblClick:
        if (a.double_click) a.double_click(mouse_event);
        break;
      case QEvent::MouseMove:
        if (a.move) a.move(mouse_event);
        break;
      default: break;
    }
    return false;
  }
};

ControlsEvents::Actions& on(QWidget* w) {
  // Every control handed here comes from the form; one that is missing is a
  // fault of the form or of a name, found at start-up rather than left silent.
  if (!w) {
    std::fprintf(stderr, "main window: a control given mouse actions is missing from the form\n");
    std::abort();
  }
  // The filter has no meta-object of its own, so it is told apart by its type.
  ControlsEvents* filter = nullptr;
  for (QObject* child : w->children())
    if ((filter = dynamic_cast<ControlsEvents*>(child))) break;
  if (!filter) {
    filter = new ControlsEvents(w);
    w->installEventFilter(filter);
  }
  return filter->actions;
}
ControlsEvents::Actions& on(const std::string& name) { return on(named(name)); }

// The tool buttons show a picture over most of their face, so the toolkit's
// slightly darker face of a checked button is hard to see; the chosen tool
// gets a tinted face and a dark frame, as a pressed-in button would show.
const QString kToolButtonStyle = QStringLiteral(
    "QPushButton { background-color: #efefef; border: 1px solid #8c8c8c; border-radius: 2px; }"
    "QPushButton:hover:!checked { background-color: #f8f8f8; }"
    "QPushButton:checked { background-color: #9cc3ee; border: 2px solid #20477a; }");

void style_tool_button(QPushButton* button) {
  if (!button || button->property("marvolant_tool_style").toBool()) return;
  QString own = button->styleSheet();
  // A face without its picture carries bare properties (its caption's place).
  if (!own.isEmpty() && !own.contains(QLatin1Char('{')))
    own = QStringLiteral("QPushButton { ") + own + QStringLiteral(" }");
  button->setStyleSheet(own + kToolButtonStyle);
  button->setProperty("marvolant_tool_style", true);
}

void connect_slot_button(QPushButton* button) {
  style_tool_button(button);
  QObject::connect(button, &QPushButton::clicked, button,
                   [button] { click_palette_slot(cut_toward_zero(text_to_number(control_tag(button)))); });
  button->setMouseTracking(true);
  on(button).move = [](QMouseEvent*) { hover_main_window_control("实物父按钮"); };
}

void popup_menu(int index) {
  MainWindow* w = main_window;
  if (!w) return;
  prepare_menu_popup();
  const QPoint top_left = w->menu_toolbar->mapToGlobal(QPoint(0, 0));
  int x, y;
  menu_popup_position(index, top_left.x(), top_left.y(), x, y);
  (index == 0 ? w->file_menu : w->help_menu)->popup(QPoint(x, y));
}

void connect_panel(MainWindow& w) {
  // The small panel is 135 px wide: its three page tabs must fit side by
  // side, as they do on the form, rather than hide the third behind arrows.
  if (QTabBar* tabs = w.panel_small->findChild<QTabBar*>()) {
    tabs->setStyleSheet(QStringLiteral("QTabBar::tab { padding: 2px 5px; }"));
    tabs->setUsesScrollButtons(false);
  }
  // A page the user turns to by its tab stays until a tool turns the panel
  // to its own page; choosing a colour or turning the palette's page keeps it.
  for (QTabWidget* panel : {w.panel_small, w.panel_large})
    QObject::connect(panel, &QTabWidget::currentChanged, panel, [](int page) {
      if (page >= 0) palette.settings_page = page;
    });
  for (const char* twin : kTwins) {
    const std::string t = twin;
    on("电阻标签" + t).press = [t](QMouseEvent*) {
      QWidget* box = named("电阻值编辑框" + t);
      if (box && box->isEnabled()) open_resistance_dialog();
    };
    on("电阻标签" + t).release = [](QMouseEvent* e) {
      if (e->button() == Qt::RightButton) cancel_pending_mouse_operation();
    };
    on("电阻值编辑框" + t).press = [](QMouseEvent*) { open_resistance_dialog(); };
    on("电压标签" + t).press = [t](QMouseEvent*) {
      QWidget* box = named("电压编辑框" + t);
      if (box && box->isEnabled()) open_value_dialog();
    };
    on("电压编辑框" + t).press = [](QMouseEvent*) { open_value_dialog(); };
    for (const char* base : {"触点位标签", "触点位编辑框"}) {
      on(base + t).press = [](QMouseEvent*) { open_state_dialog(); };
      on(base + t).release = [](QMouseEvent* e) {
        if (e->button() == Qt::LeftButton) toggle_polarity_mark();
      };
    }
    for (const char* base : {"额流标签", "额流编辑框"})
      on(base + t).press = [](QMouseEvent*) { open_rated_current_dialog(); };
    for (const char* base : {"额压标签", "额压编辑框"})
      on(base + t).press = [](QMouseEvent*) { open_rated_value_dialog(); };
    on("类别编辑框" + t).press = [](QMouseEvent*) { open_kind_dialog(); };
    on("名称编辑框" + t).press = [](QMouseEvent*) { open_name_dialog(); };
    for (const PanelValueRow& row : kPanelValueRows)
      if (auto* e = named_as<QLineEdit>(row.box + t)) e->setReadOnly(true);
    on("实物问对框" + t).double_click = [](QMouseEvent*) { toggle_unknown_value_flag(); };
    for (const char* base : {"元件设置标签", "注释设置标签", "画箭头设置标签"})
      on(base + t).double_click = [](QMouseEvent*) { toggle_settings_panel_size(); };
    for (const char* bar : {"实物元件彩条框", "实物注释彩条框", "实物箭头彩条框"})
      on(bar + t).press = [](QMouseEvent* e) {
        pick_colour_from_colour_bar(e->position().toPoint().x(), e->position().toPoint().y());
      };
    // Hover hints and the cancelling of a pending press on the area.
    std::vector<const char*> hovered = {"元件设置分组框"};
    for (const PanelValueRow& row : kPanelValueRows)
      if (row.hovered) hovered.push_back(row.label);
    for (const char* base : {"元件说明标签", kPanelDescriptionLabel, "元件设置标签", "注释设置标签", "画箭头设置标签",
                             "实物元件彩条框", "实物问对框"})
      hovered.push_back(base);
    for (const char* base : hovered) {
      QWidget* c = named(base + t);
      if (!c) continue;
      c->setMouseTracking(true);
      const std::string name = base + t;
      on(c).move = [name](QMouseEvent*) {
        bool has_picture = settings_panel.mark != MarkPicture::None;
        hover_main_window_control(name, has_picture);
      };
    }
    // The annotation page.
    const std::pair<const char*, void (*)(const std::string&)> toggles[] = {
        {"粗体", toggle_annotation_bold}, {"倾斜", toggle_annotation_italic}, {"下划线", toggle_annotation_underline}};
    for (const auto& [base, toggle] : toggles) {
      const std::string value = std::string(base) + "标签" + t;
      auto call = [value, toggle](QMouseEvent*) {
        if (auto* l = named_as<QLabel>(value)) toggle(gbk_text(l->text()));
      };
      on(value).press = call;
      on(std::string(base) + "项目标签" + t).press = call;
    }
    const int twin_index = t == "小" ? 0 : 1;
    const std::tuple<const char*, const char*, int> drops[] = {{"实物字体名标签", "实物字体名下拉标签", 0},
                                                               {"实物字体大小标签", "实物字大小下拉标签", 1}};
    for (const auto& [label, arrow, list] : drops) {
      const std::string label_name = label + t;
      auto call = [label_name, list = list, twin_index](QMouseEvent*) {
        if (QWidget* l = named(label_name)) toggle_font_list(list, twin_index, l->x(), l->y());
      };
      on(label_name).press = call;
      on(arrow + t).press = call;
    }
    for (int list = 0; list < 2; ++list) {
      const std::string name = std::string(list == 0 ? "实物字体名列表框" : "实物字体大小列表框") + t;
      on(name).focus_out = [list, twin_index, name] {
        hide_font_list(list, twin_index);
        close_drop_down_list(named_as<QListWidget>(name));
      };
    }
    if (auto* names = named_as<QListWidget>("实物字体名列表框" + t))
      QObject::connect(names, &QListWidget::itemClicked, names,
                       [](QListWidgetItem* item) { apply_annotation_font_name(gbk_text(item->text())); });
    if (auto* sizes = named_as<QListWidget>("实物字体大小列表框" + t))
      QObject::connect(sizes, &QListWidget::itemClicked, sizes,
                       [](QListWidgetItem* item) { apply_annotation_font_size(gbk_text(item->text())); });
    // The type spinner is wide enough to show its number: it shows the
    // arrow type, and either of its arrows switches to the other type.
    if (auto* spin = named_as<QSpinBox>("实物箭类调节器" + t)) {
      spin->setRange(kArrowTypeSolid, kArrowTypeLines);
      spin->setWrapping(true);
      spin->setValue(arrow_type_shown(prefs.arrow_type));
      spin->setButtonSymbols(QAbstractSpinBox::UpDownArrows);
      QObject::connect(spin, &QSpinBox::valueChanged, spin, [](int v) {
        if (v != prefs.arrow_type) step_arrow_type(1);
      });
    }
    // The blade and shaft spinners report one step up or down and return to
    // the middle.
    const std::pair<const char*, int> spinners[] = {{"实物箭刃调节器", 1}, {"实物箭粗调节器", 2}};
    for (const auto& [base, which] : spinners) {
      auto* spin = named_as<QSpinBox>(base + t);
      if (!spin) continue;
      spin->setRange(-1, 1);
      spin->setValue(0);
      spin->setButtonSymbols(QAbstractSpinBox::UpDownArrows);
      QObject::connect(spin, &QSpinBox::valueChanged, spin, [spin, which = which, t](int v) {
        if (v == 0) return;
        spin->blockSignals(true);
        spin->setValue(0);
        spin->blockSignals(false);
        auto text_of = [](const std::string& n) {
          auto* e = named_as<QLineEdit>(n);
          return e ? gbk_text(e->text()) : std::string();
        };
        if (which == 1) step_arrow_blade(v, text_of("实物箭刃编辑框" + t), text_of("实物箭柄编辑框" + t));
        else step_arrow_shaft(v, text_of("实物箭柄编辑框" + t));
      });
    }
  }
}

void connect_palette(MainWindow& w) {
  const std::pair<const char*, void (*)()> tools[] = {
      {"实物_选择", click_select_tool}, {"实物_删除", click_delete_tool}, {"实物_导线", click_wire_tool}};
  for (const auto& [name, click] : tools) {
    if (auto* b = named_as<QPushButton>(name)) {
      style_tool_button(b);
      // The fixed tools' faces have a ground of their own as well.
      const QIcon face = b->icon();
      const QSize size = b->iconSize();
      if (!face.isNull()) b->setIcon(checked_shows_through(face.pixmap(size).toImage(), face));
      QObject::connect(b, &QPushButton::clicked, b, click);
      b->setMouseTracking(true);
      on(b).move = [name = std::string(name)](QMouseEvent*) { hover_main_window_control(name); };
    }
  }
  connect_slot_button(w.palette_parent_button);
  w.setMouseTracking(true);
  on(&w).move = [](QMouseEvent*) { hover_main_window_control("MainWindow"); };
  on("实物导线标签").press = [](QMouseEvent*) { press_wire_swatch(); };
  on(w.palette_page_label).press = [](QMouseEvent*) { turn_palette_page(); };
  for (const char* name : {"工具箱顶标签", "工具箱底标签", "元件箱顶标签", "元件箱底标签", "实物工具条"}) {
    if (QWidget* c = named(name)) {
      c->setMouseTracking(true);
      on(c).move = [n = std::string(name)](QMouseEvent*) { hover_main_window_control(n); };
    }
  }
}

void connect_hint_box(MainWindow& w) {
  QWidget* viewport = w.hint_box->viewport();
  viewport->setMouseTracking(true);
  // The whole hint, of which the box may show only the start.
  on(viewport).double_click = [](QMouseEvent*) { hint_box_double_click(hint_box_text()); };
  on(viewport).press = [](QMouseEvent*) { hint_box_left_press(); };
  on(viewport).move = [](QMouseEvent*) { hover_main_window_control("实物提示超级编辑框"); };
}

void connect_menus(MainWindow& w) {
  for (const std::string& item : preference_menu_items())
    if (QAction* a = w.menu_item(item))
      QObject::connect(a, &QAction::triggered, a, [caption = item] { choose_preference_menu_item(caption); });
  if (QAction* a = w.menu_item("小面板"))
    QObject::connect(a, &QAction::triggered, a, [] { set_settings_panel_size(1); });
  if (QAction* a = w.menu_item("大面板"))
    QObject::connect(a, &QAction::triggered, a, [] { set_settings_panel_size(0); });
  if (QAction* a = w.menu_item("使用帮助")) QObject::connect(a, &QAction::triggered, a, [] { open_help_file(); });
  if (QAction* a = w.menu_item("关于")) QObject::connect(a, &QAction::triggered, a, [] { run_about_window(); });
}

void connect_editor_access(MainWindow& w) {
  measure_surface = std::make_unique<QtCanvas>(8, 8);
  annotation_measure_canvas = measure_surface.get();
  arrow_small_surface = std::make_unique<QtCanvas>(kArrowPreviewWidth, kArrowPreviewHeight);
  arrow_large_surface = std::make_unique<QtCanvas>(kArrowPreviewWidthLarge, kArrowPreviewHeight);
  arrow_preview_canvases = {arrow_small_surface.get(), arrow_large_surface.get()};
  if (auto* v = named_as<ImageView>("实物箭头画板小")) v->set_image_source(&arrow_small_surface->image());
  if (auto* v = named_as<ImageView>("实物箭头画板大")) v->set_image_source(&arrow_large_surface->image());
  (void)w;
}

// The resistance box's 电阻 label: its dial window, captioned with the box's
// label and put in the experiment area's lower right corner.
void show_resistance_box_window() {
  const Component* c = at_index(experiment.components, experiment.selected_component);
  if (!c) return;
  if (instruments.resistance_box_window_open == 1) {
    draw_resistance_box_dial(c->param2);
  } else {
    open_resistance_box_window();
  }
  QWidget* window = resistance_box_window();
  if (!window) return;
  window->raise();
  window->activateWindow();
  set_window_caption(window, instrument_window_caption("", c->label, kSettingsWindowEnding));
  if (main_window) {
    const QWidget* area = main_window->display_canvas;
    const QPoint bottom_right = area->mapToGlobal(QPoint(area->width(), area->height()));
    int left, top;
    int width, height;
    window_frame_size(window, main_window, width, height);
    resistance_box_window_place(bottom_right.x(), bottom_right.y(), width, height, left, top);
    move_window_frame(window, left, top, main_window);
  }
}

// The main window's annotation editor 实物注释编辑框 as the annotation font page
// reads and fits it.
void fill_annotation_editor_access() {
  annotation_editor_access.text = [] {
    return gbk_text(
        main_window->annotation_editor->toPlainText().replace(QStringLiteral("\n"), QStringLiteral("\r\n")));
  };
  annotation_editor_access.visible = [] { return main_window->annotation_editor->isVisible() ? 1 : 0; };
  annotation_editor_access.resize = [](int width, int height) {
    QPlainTextEdit* e = main_window->annotation_editor;
    e->resize(width, height);
    e->setFocus();
  };
  // Where the text starts inside the editor: the caret put at the start.
  annotation_editor_access.caret_offset = [] {
    QPlainTextEdit* e = main_window->annotation_editor;
    QTextCursor at_start = e->textCursor();
    at_start.movePosition(QTextCursor::Start);
    const QRect r = e->cursorRect(at_start);
    QTextCursor at_end = e->textCursor();
    at_end.movePosition(QTextCursor::End);
    e->setTextCursor(at_end);
    return Point{r.x(), r.y()};
  };
}

}  // namespace

void install_main_window_control_hooks() {
  install_controls_hooks();
  interaction_hooks.open_parameter_dialog = run_parameter_dialog;
  controls_hooks.open_resistance_box_window = show_resistance_box_window;
  controls_hooks.close_meter_window = close_meter_close_up_window;
  controls_hooks.meter_close_up_size = [](int n, int, int window_height) {
    if (QWidget* window = meter_close_up_window(n)) window->resize(window->width(), window_height - kFormFrameHeight);
  };
  controls_hooks.message = show_message;
  interaction_hooks.message = show_message;
  file_hooks.open_help_file = open_help_file;
  file_hooks.select_power_supply_tool = select_power_supply_tool;
  controls_hooks.settings_panel_changed = apply_settings_panel;
  controls_hooks.palette_changed = apply_palette;
  controls_hooks.drawing_colour_changed = apply_drawing_colour;
  controls_hooks.arrow_settings_changed = apply_arrow_settings;
  controls_hooks.annotation_font_changed = apply_annotation_font;
  controls_hooks.menu_checks = apply_menu_checks;
  controls_hooks.settings_panel_size = apply_panel_size;
  controls_hooks.hint_hidden_mark = [](int shown) {
    if (main_window) main_window->hint_hidden_mark->setVisible(shown != 0);
  };
  main_window_hooks.main_window_size = handle_main_window_size;
  main_window_hooks.main_window_placement = handle_main_window_placement;
  main_window_hooks.menu_toolbar_button = popup_menu;
  fill_annotation_editor_access();
}

void empty_main_window_control_hooks() {
  ControlsHooks& h = controls_hooks;
  h.settings_panel_changed = nullptr;
  h.palette_changed = nullptr;
  h.drawing_colour_changed = nullptr;
  h.arrow_settings_changed = nullptr;
  h.annotation_font_changed = nullptr;
  h.menu_checks = nullptr;
  h.settings_panel_size = nullptr;
  h.hint_hidden_mark = nullptr;
  annotation_editor_access = AnnotationEditorAccess{};
}

void handle_main_window_placement() {
  if (main_window) main_window_not_minimised = main_window->isMinimized() ? 0 : 1;
}

void handle_main_window_size() {
  MainWindow* w = main_window;
  if (!w || !main_window_not_minimised) return;
  int width = w->width() + kFormFrameWidth, height = w->height() + kFormFrameHeight;
  if (keep_minimum_window_size(width, height)) {
    w->resize(width - kFormFrameWidth, height - kFormFrameHeight);
    return;
  }
  const int ew = prefs.frame_extra_width, eh = prefs.frame_extra_height;
  place_controls(lay_out_main_window(width, height, ew, eh));
  fit_tool_palette(w->display_canvas->height());
  redraw_experiment_area(0);
}

void connect_main_window_controls(MainWindow& w) {
  for (QLabel* caption : w.panel_small->findChildren<QLabel*>()) fit_caption_to_label(caption);
  connect_panel(w);
  connect_palette(w);
  connect_hint_box(w);
  connect_menus(w);
  connect_editor_access(w);
  palette.slot_count = static_cast<int>(tool_buttons.size() ? tool_buttons.size() : 1);
  clear_settings_panel();
  show_arrow_settings();
}
