// DataTerms: the terms that scene and template files name, for the content
// checker: every "term" of a Localize component.
#pragma once

#include <string>
#include <vector>

// The terms of the Localize components of a content file (a scene or a
// template, by its path under the content folder), in file order; none
// when it cannot be read or parsed (loading it reports that).
std::vector<std::string> LocalizeTermsOf(const std::string& file);
