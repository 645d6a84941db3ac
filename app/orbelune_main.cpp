// The game program. The command line is ignored.
#include "app/frame.h"

int main() { return GameMain(); }
