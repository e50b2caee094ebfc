# The Qt part of the platform layer that draws and loads: the image canvas,
# JPEG decoding with libjpeg (called directly), the built-in pictures, the bell.
find_package(JPEG REQUIRED)
add_library(platform_draw qt_canvas.cpp qt_text_runs.cpp jpeg_decode.cpp pictures.cpp sound.cpp)
target_link_libraries(platform_draw PUBLIC platform_core Qt6::Gui Qt6::Multimedia PRIVATE JPEG::JPEG)
# Qt headers pull in <chrono>, whose "µs" has no GBK code; GB18030 writes every
# GBK character with the same bytes and has that one too.
target_compile_options(platform_draw PUBLIC -fexec-charset=GB18030)

marvolant_test(platform_draw_test
  SOURCES qt_canvas_test.cpp qt_text_runs_test.cpp recording_canvas_test.cpp jpeg_decode_test.cpp pictures_test.cpp sound_test.cpp
  LIBS platform_draw)
# The tests carry their own small pictures and a silent bell, not the artwork.
qt_add_resources(platform_draw_test platform_draw_test_data PREFIX "/" BASE testdata
  FILES testdata/pictures/test_swatch.png testdata/pictures/test_alpha.png testdata/pictures/test_face.jpg
        testdata/sound/bell.wav)
