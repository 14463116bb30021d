#pragma once

#include "disccontext.h"

#include <layoutsettings.h>
#include <menulayout.h>

// The menu window as designed, with the file's layout lines applied in order
// by the menu's own rules: what the menu will show.
MenuLayout menuGeometry(const LayoutSettings& layout);

// About how many characters the text panel shows without scrolling.
int textPanelCharacters(const MenuLayout& geometry);

// A window smaller than its menu bar or larger than 1024 x 768, a control
// wholly outside the window, two controls that overlap.
void checkLayout(DiscContext& context, const MenuLayout& geometry);
