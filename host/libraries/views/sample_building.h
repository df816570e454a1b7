#pragma once

#include "include/tevkor/model_drawing.h"

#include <array>
#include <vector>

// The small building every document of this host holds: four walls on a floor slab, a gable roof, a door
// and two windows. Element numbers start at 1.

namespace SampleBuilding {

// A flat face of an element, corners in order.
struct Face {
    std::vector<ModelPoint> corners;
};

struct Element {
    const char* name;
    std::vector<std::array<ModelPoint, 2>> edges;
    std::vector<Face> faces;
    // Openings are drawn dark in the shaded views.
    bool opening = false;
};

// The elements in order; element n is at index n - 1.
const std::vector<Element>& Elements();

// How the model is looked at: the direction from the model towards the eye, for parallel views.
ModelPoint EyeDirection(int projection);

// A view basis: right and up of the picture, and the direction towards the eye.
struct Basis {
    ModelPoint right;
    ModelPoint up;
    ModelPoint towardsEye;
};
Basis BasisLookingAlong(const ModelPoint& towardsEye);

double Dot(const ModelPoint& a, const ModelPoint& b);

} // namespace SampleBuilding
