#pragma once

// Everything a screen is usually made of.
#include "platform/display/clip.h"
#include "platform/display/drawing.h"
#include "ui/backdrop.h"
#include "ui/buttons.h"
#include "ui/dialog.h"
#include "ui/fields.h"
#include "ui/motion.h"
#include "ui/panels.h"
#include "ui/scrolling.h"
#include "ui/waiting.h"
