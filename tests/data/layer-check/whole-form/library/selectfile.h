#pragma once

#include "form/form1.h"
