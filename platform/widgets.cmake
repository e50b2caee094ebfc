# The Qt part of the platform layer that the windows use: message boxes,
# pointers, fonts, the run environment, the form builder and its text boxes.
add_library(platform messages.cpp cursors.cpp fonts.cpp run_environment.cpp image_view.cpp form_builder.cpp
  text_boxes.cpp)
target_link_libraries(platform PUBLIC platform_core Qt6::Widgets)
# Qt's headers pull in <chrono>, whose "\u00b5s" has no GBK code. GB18030 is a
# superset that gives every GBK character the same bytes, so the program's
# literals are unchanged in files that include the toolkit.
target_compile_options(platform PUBLIC -fexec-charset=GB18030)

# What the widget tests share: the main with its watchdog and the answers to
# modal dialogs; the folder of its own and failures in UTF-8 (base/).
add_library(platform_gui_test modal_answers.cpp gui_test_main.cpp)
target_link_libraries(platform_gui_test PUBLIC Qt6::Widgets GTest::gtest base_test_support)
target_include_directories(platform_gui_test PUBLIC ${PROJECT_SOURCE_DIR})
target_compile_options(platform_gui_test PUBLIC -fexec-charset=GB18030)

marvolant_test(platform_widgets_test GUI
  SOURCES form_builder_test.cpp text_boxes_test.cpp widgets_test.cpp modal_answers_test.cpp desktop_opener_test.cpp
    qt_text_test.cpp
  LIBS platform test_locale)
