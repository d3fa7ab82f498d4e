#include "view/Look.h"

QString LookKey(Look look)
{
    switch (look) {
    case Look::Modern: return QStringLiteral("Moderne");
    case Look::Dark: return QStringLiteral("Sombre");
    case Look::Classic: break;
    }
    return QStringLiteral("Classique");
}

Look LookFromKey(const QString &key)
{
    const QString name = key.trimmed();
    for (Look look : {Look::Modern, Look::Dark})
        if (name.compare(LookKey(look), Qt::CaseInsensitive) == 0)
            return look;
    return Look::Classic;
}

bool IsModernLook(Look look) { return look == Look::Modern || look == Look::Dark; }
