#pragma once

class QString;

// Copies the folder source with its files and sub-folders to target (absolute
// paths). An existing target is left alone unless overwrite is set, in which
// case it is removed first. A target equal to or inside the source is refused.
// Files that cannot be copied are skipped. Returns whether the target folder
// exists at the end (false for a missing source or a refused target).
bool copyDirRecursively(const QString& source, const QString& target, bool overwrite);
