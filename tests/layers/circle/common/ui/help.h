#pragma once
#include "ui/viewer.h"
