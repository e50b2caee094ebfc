// The built-in pictures, decoded once at start-up (load_builtin_pictures in
// platform/picture_loading.h) and held here; lists are 1-based through
// picture_at(). Qt-free: drawing code and its tests fill them without the toolkit.
#pragma once
#include <vector>

#include "platform/picture.h"

struct BuiltinPictures {
  std::vector<Picture> component_pictures;         // 71, component_picture_size
  Picture fire_picture;                            // kFirePictureSize
  std::vector<Picture> flask_pictures;             // 6 x kFlaskScalePictureSize, kFlaskLiquidPictureSize
  Picture zeroing_marker_picture;                  // kZeroingMarkerPictureSize
  std::vector<Picture> meter_screw_pictures;       // 10 x kMeterScrewPictureSize
  std::vector<Picture> close_up_face_pictures;     // 5 x kCloseUpFacePictureSize
  std::vector<Picture> close_up_screw_pictures;    // 10 x kCloseUpScrewPictureSize
  std::vector<Picture> close_up_turn_cues;         // 2 x kCloseUpCuePictureSize
  std::vector<Picture> multimeter_dial_pictures;   // 20 x kMultimeterDialPictureSize
  std::vector<Picture> multimeter_screw_pictures;  // 10 x kMultimeterScrewPictureSize
  Picture red_probe_picture;                       // kProbePictureSize
  Picture black_probe_picture;                     // kProbePictureSize
  Picture colour_bar_bitmap;                       // kColourBarPictureSize
  Picture colour_bar_bitmap_small;                 // kLargeColourBarPictureSize
  std::vector<Picture> toolbox_captions;           // 20 palette button faces, kPaletteFacePictureSize
};

extern BuiltinPictures pictures;

// The component pictures (component_01 .. component_71, the entries of
// `component_pictures` and the `picture` of a record): the first number of
// each set. The catalogue starts new parts on them, the drawing code picks
// them by kind and state (model/area_pictures.h), the loader and the
// stand-ins count them and the picture test finds the posts on them.
inline constexpr int kComponentPictureCount = 71;
inline constexpr int kHighEnergyBatteryPicture = 1;  // 1, 2: orientation 0, 1
inline constexpr int kSwitchOpenPicture = 3;
inline constexpr int kSwitchClosedPicture = 4;
inline constexpr int kLampDarkPicture = 5;  // then the levels 1 .. 6 and the burnt lamp
inline constexpr int kResistorPicture = 13;
inline constexpr int kRheostatPicture = 14;
inline constexpr int kRheostatSliderPicture = 15;
inline constexpr int kMotorFirstPicture = 16;  // the motor's four frames, 16 .. 19,
inline constexpr int kMotorLastPicture = 19;   // stepped by the animation tick
inline constexpr int kGalvanometerPicture = 20;         // the meter bodies: 流计单
inline constexpr int kSingleRangeAmmeterPicture = 21;   // 流表单
inline constexpr int kSingleRangeVoltmeterPicture = 22; // 压表单
inline constexpr int kDoubleRangeAmmeterPicture = 23;   // 流表双
inline constexpr int kDoubleRangeVoltmeterPicture = 24; // 压表双
inline constexpr int kDryCellsPicture = 25;               // one to four cells, orientation 0
inline constexpr int kDryCellsOrientation1Picture = 29;   // the same, orientation 1
// Each dry cell takes a slot this wide: n cells are n slots wide, with a
// terminal at either end (the hit tests, the bodies, the rendered holder).
inline constexpr int kDryCellPictureWidth = 72;
inline constexpr int kResistanceBoxPicture = 33;
inline constexpr int kMultimeterPicture = 34;
inline constexpr int kDoubleThrowPicture = 35;  // 35 .. 38: positions 0 .. 3
inline constexpr int kBellPicture = 39;
inline constexpr int kDiodePicture = 40;      // 40 .. 51: colour x orientation x off, lit
inline constexpr int kLeadCellsPicture = 52;              // one to three cells, orientation 0
inline constexpr int kLeadCellsOrientation1Picture = 55;  // the same, orientation 1
inline constexpr int kTerminalPostPicture = 58;
inline constexpr int kThermalLampDarkPicture = 59;  // as the lamp's: dark, levels 1 .. 6, burnt
inline constexpr int kTestStandPicture = 67;
inline constexpr int kStandLeftClipPicture = 68;
inline constexpr int kStandRightClipPicture = 69;
inline constexpr int kFlaskPicture = 70;
inline constexpr int kFlaskLiquidPicture = 71;  // the thermometer's liquid, drawn stretched

struct PictureSize {
  int w, h;
};
// The native size of component picture n (1..71), 0 x 0 for any other n;
// hit boxes and terminal positions are laid out on these sizes.
PictureSize component_picture_size(int n);

// The native sizes of the other built-in pictures, one per set. The drawing
// code draws with them where it gives a size, the instrument windows size
// their canvases on the faces and panels, the drawing tests' stand-ins take
// them, and the picture test holds the rendered pictures to them.
inline constexpr PictureSize kFirePictureSize{35, 57};
inline constexpr PictureSize kFlaskScalePictureSize{65, 150};   // flask_1 .. flask_6
inline constexpr PictureSize kFlaskLiquidPictureSize{15, 1};    // flask_7, drawn stretched
inline constexpr PictureSize kZeroingMarkerPictureSize{5, 5};
inline constexpr PictureSize kMeterScrewPictureSize{13, 13};
inline constexpr PictureSize kCloseUpFacePictureSize{441, 232};
inline constexpr PictureSize kCloseUpScrewPictureSize{47, 47};
inline constexpr PictureSize kCloseUpCuePictureSize{87, 77};
inline constexpr PictureSize kMultimeterDialPictureSize{65, 64};
inline constexpr PictureSize kMultimeterScrewPictureSize{17, 16};
inline constexpr PictureSize kProbePictureSize{81, 81};
inline constexpr PictureSize kColourBarPictureSize{130, 24};
inline constexpr PictureSize kLargeColourBarPictureSize{195, 36};
inline constexpr PictureSize kMultimeterWindowFacePictureSize{420, 612};
inline constexpr PictureSize kMultimeterWindowDialPictureSize{186, 186};
inline constexpr PictureSize kMultimeterWindowScrewPictureSize{50, 50};
inline constexpr PictureSize kResistanceBoxPanelPictureSize{500, 330};
inline constexpr PictureSize kResistanceBoxKnobPictureSize{100, 100};
// The palette's button faces (toolbox_NN, tool_button_N, the board's
// board_box_NN) and page-turn labels (palette_page_N, board_page_N).
inline constexpr PictureSize kPaletteFacePictureSize{71, 23};
inline constexpr PictureSize kPalettePagePictureSize{23, 24};
