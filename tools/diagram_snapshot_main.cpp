// Draws the simplified diagrams of a few circuits in DiagramWindow, each from
// the experiment area and from the board, and saves every window as a PNG,
// for looking at what the drawer makes of whole circuits:
//   diagram_snapshot <directory>
#include <QApplication>
#include <QPixmap>
#include <cstdio>
#include <string>

#include "model/model.h"
#include "diagram/builder/testdata/diagram_fixture.h"
#include "diagram/qt_diagram_window.h"
#include "platform/messages.h"

namespace {

// Runs each circuit of a fixed table through the diagram window twice, with source 1 filled by the
// experiment fixture and source 2 by the board fixture. Each pass resets the global data, loads
// the circuit, sets the source and only then opens the window, grabs it and deletes it. The passes
// share the global instruments and window pointer, so this order matters.
struct Circuit {
  const char* name;
  std::vector<std::string> ids;
  diagram_fixture::WirePairs wires;
};

// A wire end is an id from the same entry's list plus ∧ or ∨. In "free_circuit" 电流表1∨ appears in
// no wire, so that branch dangles; in "bridge" 电阻5 joins the midpoints of two branches.
const Circuit kCircuits[] = {
    {"series_parallel",
     {"电源1", "开关1", "电灯1", "电阻1", "电阻2"},
     {{"电源1∧", "开关1∧"},
      {"开关1∨", "电灯1∧"},
      {"电灯1∨", "电阻1∧"},
      {"电灯1∨", "电阻2∧"},
      {"电阻1∨", "电源1∨"},
      {"电阻2∨", "电源1∨"}}},
    {"bridge",
     {"电源1", "电阻1", "电阻2", "电阻3", "电阻4", "电阻5"},
     {{"电源1∧", "电阻1∧"},
      {"电源1∧", "电阻3∧"},
      {"电阻1∨", "电阻2∧"},
      {"电阻3∨", "电阻4∧"},
      {"电阻1∨", "电阻5∧"},
      {"电阻5∨", "电阻3∨"},
      {"电阻2∨", "电源1∨"},
      {"电阻4∨", "电源1∨"}}},
    {"free_circuit",
     {"电源1", "电灯1", "电阻1", "电流表1"},
     {{"电源1∧", "电灯1∧"}, {"电灯1∨", "电源1∨"}, {"电灯1∧", "电阻1∧"}, {"电阻1∨", "电流表1∧"}}},
    {"switch_across_supply",
     {"电源1", "开关1", "电灯1"},
     {{"电源1∧", "电灯1∧"}, {"电灯1∨", "电源1∨"}, {"电源1∧", "开关1∧"}, {"开关1∨", "电源1∨"}}},
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: diagram_snapshot <directory>\n");
    return 2;
  }
  QApplication app(argc, argv);
  // Messages go to stderr and are answered with 0, so no dialog waits for a click.
  platform_hooks.message_box = [](const MessageRequest& r) {
    std::fprintf(stderr, "message: %s\n", r.text.c_str());
    return 0;
  };
  install_diagram_window_hooks();
  for (const Circuit& c : kCircuits)
    for (int source : {1, 2}) {
      init_global_data();
      if (source == 1) diagram_fixture::set_experiment(c.ids, c.wires);
      else diagram_fixture::set_board(c.ids, c.wires);
      instruments.diagram_source = source;
      open_diagram_window();
      if (!diagram_window) continue;
      // For example, "bridge" with source 2 gives bridge_board.png.
      const std::string path = std::string(argv[1]) + "/" + c.name + (source == 1 ? "_experiment" : "_board") + ".png";
      diagram_window->grab().save(QString::fromStdString(path));
      delete diagram_window;
      // No event loop runs here, so objects queued with deleteLater are flushed by hand before the
      // next pass.
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
  return 0;
}
