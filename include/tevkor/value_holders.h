#pragma once

#include <QMetaType>

// The control kit's value holders that dialogs bind to edit boxes.

// A point or vector of three doubles.
struct Point3D {
    double X = 0.0;
    double Y = 0.0;
    double Z = 0.0;
    friend bool operator==(const Point3D&, const Point3D&) = default;
};

// A double value with the state a dialog keeps beside it: changed by the user, or one of several values.
struct DoubleBoxProperties {
    double Value = 0.0;
    bool IsModified = false;
    bool IsVariable = false;
    friend bool operator==(const DoubleBoxProperties&, const DoubleBoxProperties&) = default;
};

// The same for an int value.
struct IntegerBoxProperties {
    int Value = 0;
    bool IsModified = false;
    bool IsVariable = false;
    friend bool operator==(const IntegerBoxProperties&, const IntegerBoxProperties&) = default;
};

Q_DECLARE_METATYPE(Point3D)
Q_DECLARE_METATYPE(DoubleBoxProperties)
Q_DECLARE_METATYPE(IntegerBoxProperties)
