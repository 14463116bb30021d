#include "recordorder.h"

#include <algorithm>
#include <numeric>

namespace {

QStringView digitsFrom(QStringView text, qsizetype from) {
    qsizetype end = from;
    while (end < text.size() && text[end].isDigit())
        ++end;
    return text.sliced(from, end - from);
}

// Negative, zero or positive as a comes before, with or after b. The same on
// every system (a collator in the "C" locale reads no numbers), so the order
// saved does not depend on where the editor ran.
int compareNames(QStringView a, QStringView b) {
    qsizetype i = 0;
    qsizetype j = 0;
    while (i < a.size() && j < b.size()) {
        if (a[i].isDigit() && b[j].isDigit()) {
            QStringView x = digitsFrom(a, i);
            QStringView y = digitsFrom(b, j);
            i += x.size();
            j += y.size();
            while (x.size() > 1 && x.front() == u'0')
                x = x.sliced(1);
            while (y.size() > 1 && y.front() == u'0')
                y = y.sliced(1);
            if (x.size() != y.size())
                return x.size() < y.size() ? -1 : 1;
            if (const int digits = x.compare(y))
                return digits;
            continue;
        }
        const char16_t x = a[i++].toCaseFolded().unicode();
        const char16_t y = b[j++].toCaseFolded().unicode();
        if (x != y)
            return x < y ? -1 : 1;
    }
    return int(a.size() - i > 0) - int(b.size() - j > 0);
}

} // namespace

QList<int> orderByName(const QList<AppEntry>& records) {
    QList<int> order(records.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        return compareNames(records.at(a).name, records.at(b).name) < 0;
    });
    return order;
}

int moveTarget(int from, int before) {
    // Taking the record out first moves everything after it up by one.
    const int to = before > from ? before - 1 : before;
    return to == from ? -1 : to;
}
