/*
 * Orders text the way the Spanish collation "ES" needs. Each character is mapped to a weight: a
 * primary letter value that ignores case and accents, plus an accent rank that only breaks ties.
 * Trailing spaces are dropped and a shorter prefix sorts first. sqliteCompare takes a byte-level
 * fast path when both keys are ASCII. registerOn installs the comparison on a SQLite connection,
 * and beginsWithTyped reuses the same weights for typed searches.
 */
#include "common/datos/Collation.h"

#include <sqlite3.h>

#include <QString>

namespace Collation {
namespace {

struct Weight {
    int primary;
    int accent;
};

// Folds a letter to its base letter; ñ gets a weight of its own between n and o.
Weight weightOf(QChar c)
{
    const QChar lower = c.toLower();
    switch (lower.unicode()) {
    // Primaries are doubled to leave room: n is 220, ñ 221, o 222, so ñ sorts between n and o.
    case u'ñ': return {'n' * 2 + 1, 0};
    case u'á': case u'à': case u'â': case u'ä': return {'a' * 2, 1};
    case u'é': case u'è': case u'ê': case u'ë': return {'e' * 2, 1};
    case u'í': case u'ì': case u'î': case u'ï': return {'i' * 2, 1};
    case u'ó': case u'ò': case u'ô': case u'ö': return {'o' * 2, 1};
    case u'ú': case u'ù': case u'û': return {'u' * 2, 1};
    // ü gets its own accent rank, so among otherwise equal words it sorts after ú.
    case u'ü': return {'u' * 2, 2};
    case u'ç': return {'c' * 2, 1};
    default: return {int(lower.unicode()) * 2, 0};
    }
}

QStringView trimmedRight(QStringView s)
{
    qsizetype n = s.size();
    while (n > 0 && s[n - 1] == u' ')
        --n;
    return s.first(n);
}

bool isAscii(const char* s, int n)
{
    for (int i = 0; i < n; ++i) {
        if (static_cast<unsigned char>(s[i]) >= 0x80)
            return false;
    }
    return true;
}

int lowerAscii(char c)
{
    return c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c;
}

// Most keys are plain ASCII (course codes, surnames without accents): compare
// them without decoding.
int compareAscii(const char* a, int lenA, const char* b, int lenB)
{
    // Mirrors compare for ASCII: trailing spaces trimmed, letters lowercased, and a shorter prefix
    // first; accent ties cannot arise here.
    while (lenA > 0 && a[lenA - 1] == ' ')
        --lenA;
    while (lenB > 0 && b[lenB - 1] == ' ')
        --lenB;
    const int n = qMin(lenA, lenB);
    for (int i = 0; i < n; ++i) {
        const int ca = lowerAscii(a[i]);
        const int cb = lowerAscii(b[i]);
        if (ca != cb)
            return ca < cb ? -1 : 1;
    }
    return lenA == lenB ? 0 : (lenA < lenB ? -1 : 1);
}

int sqliteCompare(void*, int lenA, const void* a, int lenB, const void* b)
{
    const char* ca = static_cast<const char*>(a);
    const char* cb = static_cast<const char*>(b);
    // The fast path is used only when every byte of both keys is below 0x80; otherwise both are
    // decoded from UTF-8.
    if (isAscii(ca, lenA) && isAscii(cb, lenB))
        return compareAscii(ca, lenA, cb, lenB);
    return compare(QString::fromUtf8(ca, lenA), QString::fromUtf8(cb, lenB));
}

}

int compare(QStringView a, QStringView b)
{
    a = trimmedRight(a);
    b = trimmedRight(b);
    int accentOrder = 0;
    const qsizetype n = qMin(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i) {
        const Weight wa = weightOf(a[i]);
        const Weight wb = weightOf(b[i]);
        if (wa.primary != wb.primary)
            return wa.primary < wb.primary ? -1 : 1;
        // Only the first accent difference is kept, and it decides only if every primary and the
        // lengths match. Example: "Ávila" against "Avila" returns 1.
        if (accentOrder == 0 && wa.accent != wb.accent)
            accentOrder = wa.accent < wb.accent ? -1 : 1;
    }
    if (a.size() != b.size())
        return a.size() < b.size() ? -1 : 1;
    return accentOrder;
}

bool beginsWithTyped(QStringView text, QStringView typed)
{
    if (typed.size() > text.size())
        return false;
    for (qsizetype i = 0; i < typed.size(); ++i) {
        const int t = weightOf(typed[i]).primary;
        const int c = weightOf(text[i]).primary;
        // A typed n accepts an n or an ñ in the text, but a typed ñ still needs an ñ.
        if (t != c && !(t == weightOf(u'n').primary && c == weightOf(u'ñ').primary))
            return false;
    }
    return true;
}

void registerOn(sqlite3* handle)
{
    // The collation carries no user data and no destructor; the return code is not checked.
    sqlite3_create_collation_v2(handle, Name, SQLITE_UTF8, nullptr, sqliteCompare, nullptr);
}

}
