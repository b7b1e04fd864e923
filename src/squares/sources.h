// Every text the content can put in front of a player, as it is translated: the squares' lines with
// %1, %2 where a name or an amount goes (notation::SourceOf), one line each, the names of the people
// and goods, the choices' captions, the ceremony. The English translation is checked against this list.
#pragma once

#include <string>
#include <vector>

namespace glimrow {

// Each catalogue's texts, appended in table order (a text of several lines as it is written).
void JobSources(std::vector<std::string>& out);
void EventSources(std::vector<std::string>& out);
void PickUpSources(std::vector<std::string>& out);
void GoodsSources(std::vector<std::string>& out);
void ShopSources(std::vector<std::string>& out);

// All of them and the ceremony's, split into lines (each line translates on its own), sorted, each once.
std::vector<std::string> ContentSources();

}  // namespace glimrow
