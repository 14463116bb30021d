#pragma once

#include <configfile.h>

#include <QList>

// The records' order by name, as Project::reorderRecords takes it: letter
// case aside and the numbers in names read as numbers ("Tool 2" before
// "Tool 10"); records of the same name keep their order.
QList<int> orderByName(const QList<AppEntry>& records);

// Where QList::move must take the record at row from so that it lands just
// before the record now at row before (the number of records: after the last
// one); -1 when it would stay where it is.
int moveTarget(int from, int before);
