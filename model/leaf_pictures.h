// The simplified diagram's leaf pictures, numbered 1 to kDiagramSymbolCount
// in the order they are loaded ("diagram_symbol_01" ...). The drawer picks
// them by these names and the picture tools draw them by the same names. A
// name stands for the first of a group; the group's others follow it.
#pragma once

inline constexpr int kDiagramSymbolCount = 59;

// Every leaf picture is kLeafPictureWidth x kLeafPictureHeight pixels
// (34 x 24). The drawer puts its pixel (kLeafPictureCentreX,
// kLeafPictureCentreY), (17, 12), on the leaf's centre, so the picture lies
// over the inner ends of the drawer's leads; the picture's own leads run
// along that row out to its left and right edges, and a third lead, where a
// picture has one, along that column to its top or bottom edge. Read by the
// drawer (diagram/drawer/leaf.cpp), its stand-in pictures, the picture
// generator (tools/picture_fragments.cpp) and resources_test; the manifest
// gives the pictures this size.
inline constexpr int kLeafPictureWidth = 34;
inline constexpr int kLeafPictureHeight = 24;
inline constexpr int kLeafPictureCentreX = kLeafPictureWidth / 2;
inline constexpr int kLeafPictureCentreY = kLeafPictureHeight / 2;

// Long plate left; + 1 long plate right.
inline constexpr int kPictureSupply = 1;
inline constexpr int kPictureSwitchOpen = 3;
inline constexpr int kPictureSwitchClosed = 4;
// The double-throw switch, each group with its blade in the middle, + 1
// against the left contact and + 2 against the right one.
inline constexpr int kPictureThrowPivotAbove = 5;
inline constexpr int kPictureThrowPivotBelow = 8;
inline constexpr int kPictureThrowEndsOnOneWire = 11;
inline constexpr int kPictureThrowPivotToLeftContact = 14;
inline constexpr int kPictureThrowPivotToRightContact = 17;
// Outer contacts looped to the left lead: blade in the middle, + 1 against a
// contact; the same looped to the right lead.
inline constexpr int kPictureThrowContactsToLeftLead = 20;
inline constexpr int kPictureThrowContactsToRightLead = 22;
// The pivot on the left lead, the lower contact wired to the right lead
// (middle, + 1, + 2); then the same mirrored.
inline constexpr int kPictureThrowPivotOnLeftLead = 24;
inline constexpr int kPictureThrowPivotOnRightLead = 27;
// The pivot wired to the left lead, the left contact free: blade in the
// middle, + 1 against the right contact.
inline constexpr int kPictureThrowPivotToLeftLead = 30;
inline constexpr int kPictureLamp = 32;
inline constexpr int kPictureBell = 33;
inline constexpr int kPictureResistor = 34;
inline constexpr int kPictureResistanceBox = 35;
// The rheostat.
inline constexpr int kPictureRheostatWiperAbove = 36;
inline constexpr int kPictureRheostatWiperBelow = 37;
inline constexpr int kPictureRheostatWiperToBothEnds = 38;
inline constexpr int kPictureRheostatWiperToLeftEnd = 39;
inline constexpr int kPictureRheostatWiperToRightEnd = 40;
// Upright, the ends looped to the left; + 1 to the right.
inline constexpr int kPictureRheostatUpright = 41;
// The wiper wired to the left lead with that end free; + 1 the right lead.
inline constexpr int kPictureRheostatWiperToLead = 43;
inline constexpr int kPictureMotor = 45;
// The meters and diodes: the first of two, the second drawn the other way
// round (plus mark at the right, diode pointing left).
inline constexpr int kPictureGalvanometer = 46;
inline constexpr int kPictureAmmeter = 48;
inline constexpr int kPictureVoltmeter = 50;
inline constexpr int kPictureEmptyMeter = 52;  // a multimeter on dial 1
inline constexpr int kPictureOhmmeter = 54;
inline constexpr int kPictureLightEmittingDiode = 56;  // a diode in a diagram of the experiment area
inline constexpr int kPictureDiode = 58;               // a diode in a diagram of the board
