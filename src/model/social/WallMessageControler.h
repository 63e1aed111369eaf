// WallMessageControler: the model of the wall being shown, handed each wall reply by the wall
// requests. It holds nothing yet: its state comes with the wall screen. Main thread only.
#pragma once

class WallMessageControler {};
