// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Where a snap's picture comes from: a capture just taken, or a file the user opened. The
// opening message says which.
enum class SnapOrigin { Capture, File };
