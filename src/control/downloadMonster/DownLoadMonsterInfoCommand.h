// DownLoadMonsterInfoCommand: the command of the monster-template request. Creating it has no
// other effect. Main thread only.
#pragma once

class DownLoadMonsterInfoCommand {};
