/*
 * Builds a sorted table of nicknames by drawing words from fixed lists and joining them in one of
 * several weighted forms. Names go into a set until enough different ones have been found, then a
 * random few are repeated to fill the table. All the chance comes from one generator with a fixed
 * seed, so the table is reproducible, but a change to a word list, a weight or the order of the
 * draws can change names throughout it.
 */
#include "levels/tic_tac_toe/nicknames.h"

#include <fmt/format.h>

#include <algorithm>
#include <iterator>
#include <set>
#include <sstream>

#include "platform/random.h"
#include "platform/text.h"

namespace qm::levels::tic_tac_toe {
namespace {

// The difference from kDistinct, 1518 - 1494 = 24, is the number of names that appear twice.
constexpr size_t kEntries = 1518;
constexpr size_t kDistinct = 1494;
// In bytes, not letters: an accented letter takes two in UTF-8, so "Café" counts as 5.
constexpr size_t kLongest = 24;

// Splits at white space. Neighbouring literals are joined before this sees them, so each piece of
// a list but the last needs its closing space, or two words would run together.
std::vector<std::string> Words(const char* text) {
  std::istringstream stream(text);
  return {std::istream_iterator<std::string>(stream), {}};
}

const auto kQualities = Words(
    "Agile Amber Arctic Atomic Bashful Bouncy Brave Breezy Bright Brisk Bubbly Calm Cheery Chilly Clever "
    "Cloudy "
    "Copper Cosmic Cosy Crafty Crimson Crispy Curious Dapper Daring Dizzy Dreamy Dusty Eager Early Electric "
    "Fabled Fancy Fearless Fizzy Fluffy Flying Foggy Frosty Fuzzy Gentle Giddy Glowing Golden Groovy Grumpy "
    "Hasty Hidden Humble Hungry Indigo Jazzy Jolly Keen Lofty Lucky Lunar Mellow Merry Mighty Minty Misty "
    "Neon "
    "Nimble Noble Orbiting Paper Patient Peppy Plucky Polar Polite Quick Quiet Rapid Restless Roaming Royal "
    "Rusty Salty Secret Shiny Silent Silver Sleepy Snappy Sneaky Solar Speedy Steady Stormy Sunny Swift Tidy "
    "Tiny Toasty Turbo Velvet Wandering Wily Windy Witty Wobbly Woolly Zesty");
const auto kCreatures = Words(
    "Alpaca Axolotl Badger Beetle Bison Bittern Bumblebee Capybara Cheetah Chipmunk Cricket Curlew Dingo "
    "Dolphin "
    "Dormouse Dragon Egret Elk Falcon Ferret Finch Firefly Flamingo Fox Gecko Gopher Griffin Hamster "
    "Hedgehog "
    "Heron Ibis Iguana Jackdaw Kestrel Kiwi Koala Lemur Llama Lobster Lynx Magpie Mallard Manatee Marmot "
    "Meerkat "
    "Minnow Moose Moth Narwhal Newt Ocelot Octopus Otter Owl Panda Pelican Penguin Platypus Puffin Quokka "
    "Raven "
    "Robin Salmon Seahorse Sloth Sparrow Squid Starling Tadpole Tapir Toucan Turtle Walrus Wombat Wren Yak "
    "Yeti");
const auto kThings = Words(
    "Acorn Anchor Bagel Balloon Banjo Beacon Biscuit Bramble Button Cactus Canoe Cinder Clover Cobalt Comet "
    "Compass Crayon Crumpet Cupcake Dumpling Echo Ember Fable Feather Fern Gadget Galaxy Glacier Harbour "
    "Hazel "
    "Inkwell Jigsaw Juniper Kazoo Kettle Kite Lantern Lemon Mango Maple Marble Meadow Meteor Mitten Mosaic "
    "Nebula "
    "Noodle Nutmeg Olive Origami Pancake Papaya Pebble Pepper Pickle Pinecone Popcorn Pretzel Prism Puddle "
    "Pumpkin Quartz Radish Riddle Ripple Rocket Saffron Sprocket Sprout Teacup Thimble Thistle Thunder "
    "Toffee "
    "Tornado Tulip Turnip Umbrella Walnut Whistle Willow Zigzag");
const auto kRoles = Words(
    "Ace Bandit Bard Builder Catcher Champion Chaser Chef Collector Courier Dancer Detective Doodler Drifter "
    "Explorer Gardener Juggler Keeper Knight Maestro Navigator Pilot Pirate Poet Racer Ranger Rider Rookie "
    "Sage "
    "Sailor Scout Skipper Spotter Surfer Tamer Thinker Voyager Whisperer Wizard");
const auto kTitles =
    Words("Admiral Agent Auntie Baron Captain Coach Doctor Duchess Grandpa Lady Major Professor Sir");
const auto kAccented = Words(
    "Brûlée Café Éclair Fjäril Frappé Jalapeño Knödel Limón Mañana Möwe Piñata Sjöstjärna Smörgås Soufflé");

// The weights make about three names in five a phrase with spaces.
std::string Compose(Random& random) {
  // Each part is drawn whether or not the chosen form uses it, so a call takes its draws in the
  // same order whatever name comes out.
  const auto& quality = random.Pick(kQualities);
  const auto& creature = random.Pick(kCreatures);
  const auto& thing = random.Pick(kThings);
  const auto& noun = random.Chance(0.5f) ? creature : thing;
  const auto& role = random.Pick(kRoles);
  const auto& title = random.Pick(kTitles);
  const auto& accented = random.Pick(kAccented);
  const int number = random.Range(2, 10) * 10 + random.Range(0, 8);
  // The weights add up to 100 to match the roll below, so a new form has to take its share from
  // the others. The first eight, 59 in all, are the ones with spaces.
  const std::pair<int, std::string> forms[] = {
      {24, fmt::format("{} {}", quality, noun)},
      {12, fmt::format("{} {}", thing, role)},
      {6, fmt::format("{} {}", title, noun)},
      {5, fmt::format("The {} {}", quality, creature)},
      {5, fmt::format("{} {} {}", quality, thing, role)},
      {3, fmt::format("{} and {}", thing, creature)},
      {3, fmt::format("{} Mile {}", number, creature)},
      {1, fmt::format("{} {}", title, accented)},
      {9, noun},
      {15, quality + noun},
      {9, thing + AsciiLower(creature)},
      {4, AsciiLower(quality + '_' + creature)},
      {3, fmt::format("{}{}{}", thing, random.Chance(0.5f) ? 2 : 4, role)},
      {1, accented},
  };
  int roll = random.Range(0, 100);
  // Walks down the weights until the roll is used up: a roll of 30 is 6 after the first form and
  // -6 after the second, which is therefore the one returned.
  for (const auto& [weight, name] : forms) {
    roll -= weight;
    if (roll < 0) return name;
  }
  return noun;
}

}  // namespace

std::vector<std::string> ComposeNicknames() {
  Random random(0x7ac70e);
  std::set<std::string> distinct;
  while (distinct.size() < kDistinct) {
    // Names that are too long are dropped and drawn again, such as "Orbiting Crumpet Detective"
    // with 26 bytes; the set ignores repeats.
    if (std::string name = Compose(random); name.size() <= kLongest) distinct.insert(std::move(name));
  }
  // A few names are in the table twice, as popular ones would be.
  std::vector<std::string> names(distinct.begin(), distinct.end());
  // The set hands the names over in alphabetical order; without the shuffle the repeated ones
  // would all come from its beginning.
  random.Shuffle(names);
  // Copies the first 24 shuffled names, each of them once, so no name occurs more than twice.
  for (size_t i = 0; names.size() < kEntries; ++i) names.push_back(names[i]);
  std::ranges::sort(names);
  return names;
}

}  // namespace qm::levels::tic_tac_toe
