#pragma once
#include "ui/help.h"
