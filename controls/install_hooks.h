// Points the mouse handlers' and the renderer's calls into the settings
// panel, the palette and the parameter dialog at the controls, so that every
// write to a panel control goes through the panel's one state.
#pragma once

void install_controls_hooks();
