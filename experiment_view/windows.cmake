# The instrument windows over the toolkit: resistance box, multimeter and the
# two meter close-ups.
add_library(experiment_windows
  qt_canvas_pane.cpp
  qt_instrument_windows.cpp)
# The form frame sizes come from the form builder (platform).
target_link_libraries(experiment_windows PUBLIC experiment_view platform platform_draw Qt6::Widgets)

marvolant_test(experiment_windows_test GUI
  SOURCES qt_instrument_windows_test.cpp qt_labels_test.cpp test_support.cpp
  LIBS experiment_windows Qt6::Widgets)

# A picture of the every-kind bench, solved and drawn as the program draws it.
add_executable(experiment_shot tools/qt_bench_shot.cpp tools/bench_scene.cpp)
target_link_libraries(experiment_shot PRIVATE experiment_view platform_draw $<TARGET_NAME_IF_EXISTS:resources>)
