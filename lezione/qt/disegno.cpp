#include "lezione/qt/disegno.h"
