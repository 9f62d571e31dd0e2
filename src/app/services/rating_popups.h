#pragma once

namespace qm {

// Makes the canvas, kept across scenes, that holds the rating popup, the feedback form and their manager.
void BuildRatingPopups();

}  // namespace qm
