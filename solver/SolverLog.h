#pragma once
// The solver's searches, for a maintainer: the ones the budget cut short. Off by
// default, on with QT_LOGGING_RULES="vellomar.solver.debug=true".
#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcSolver)
