// The help pages about driving and racing. Each line is a key of the translation tables, so its spelling is fixed.
#include "header/help/Page.h"

#include <array>

#include "core/Memory.h"

namespace kestrune::Help {
namespace {

/// The licence that the player may test for next: none once he holds the top one.
const char* NextLicence() {
    // The index is the class held now, so each entry names the licence that comes after that
    // class: class 0 gives "Street License" and class 4 gives "Top ET License". A new licence has
    // to be inserted at its own rank, since every later entry moves with it. The entries are
    // string literals, so the pointer handed out stays valid after the function returns.
    constexpr std::array Next{"Street License", "Pro License", "Super Pro License", "Advanced ET License",
                              "Top ET License"};
    // Read anew at each call, and `DrawElement` calls this function each time the page is drawn.
    // The page therefore follows a newly won licence without being rebuilt. `std::ssize` gives a
    // signed size, which keeps the comparison with this signed number free of a conversion to
    // unsigned.
    const int held = Memory::LicenseClass;
    // Both ends are checked before the array is read. A class of 2 gives "Super Pro License",
    // while 5 or more, or a negative number, gives null. `DrawElement` takes null as nothing to
    // draw, so the heading "Next Class" then stands with an empty line below it. Returning an
    // empty string instead would still draw a label.
    return held >= 0 && held < std::ssize(Next) ? Next[held] : nullptr;
}

}  // namespace

// clang-format off
const Page Basics{"How to play", 3, {
    Line(0.045f, "Right Pedal : Throttle"),
    Line(0.095f, "Left Pedal : Brakes"),
    Line(0.145f, "Tap Shifter : Shift Gears"),
    Line(0.045f, "Red Button : Nitrous Purge", 0.3f),
    Line(0.095f, "Top Lever : Chute (If Equipped)", 0.3f),
    Line(0.145f, "Throttle + Brakes : Burnout", 0.3f),
    Heading(0.245f, 0.18f, "STEP 1 ) Burnout Procedure"),
    Line(0.305f, "Hold Down the Throttle And Brakes Until The Needle Reaches The Red End Of The Green"),
    Picture("TireTemp", 0.02f, 0.41f, 0.16f, 0.108f),
    Picture("BottomRight", 0.055f, 0.47f, 0.18f, 0.13f),
    Picture("BottomRight", 0.1f, 0.47f, 0.135f, 0.08f),
    Picture("BottomRight", 0.145f, 0.47f, 0.09f, 0.03f),
    Line(0.44f, "Too Hot", 0.245f),
    Line(0.49f, "Perfect", 0.245f),
    Line(0.54f, "Too Cold", 0.245f),
    Heading(0.645f, 0.175f, "STEP 2 ) Staging and Launch"),
    Line(0.705f, "1. Slowly Pull Forward Until The Pre-Stage Light Illuminates"),
    Line(0.755f, "2. Bump Forward Using Brakes Until Stage Light Illuminates"),
    Line(0.805f, "3. Hold Thottle and Brakes Until Green Light Illuminates"),
    Line(0.855f, "4. Release Brake Pedal To Launch Vehicle and Begin Race"),
    Heading(1.495f, 0.085f, "STEP 3 ) The Race"),
    Line(1.555f, "Hold Down the Throttle And Hit Your Shifts Perfectly For The Best Possible Elapsed Time"),
    Line(1.605f, "Avoid Over Reving Your Engine To Not Lose Valuable Seconds and Possible Engine Damage"),
    Heading(1.695f, 0.085f, "STEP 4 ) Time Slip"),
    Line(1.755f, "Stop At The End of the Track and Collect Your Timeslip. Get Ready For Next Round!"),
}};

const Page Bracket{"Bracket", 5.75f, {
    Line(0.045f, "Bracket Racing Allows Two Cars With Different Performance Levels To Compete On An"),
    Line(0.095f, "Even Playing Field By Giving The Slower Car A Head Start."),
    Heading(0.195f, 0.07f, "Dial-In"),
    Line(0.255f, "Each Driver Must Predict A Dial-In Time. This Is The Elapsed Time They Believe Their"),
    Line(0.305f, "Car Will Run In The Race Based On Previous Race Results."),
    Heading(0.395f, 0.09f, "Breakout"),
    Line(0.455f, "If Either Car Runs Quicker Than Their Predicted Dial-In, This is called a Breakout and"),
    Line(0.505f, "automatic loss. If Both Cars Breakout, The Driver Who Breaks Out The Least Wins."),
    Heading(0.595f, 0.08f, "The Tree"),
    Line(0.655f, "The Slower Car Will Be Given A Head Start Equal To The Difference Between His Dial-In"),
    Line(0.705f, "Prediction and the Faster Car's Dial-In Prediction."),
    Heading(0.795f, 0.08f, "Example"),
    Line(0.855f, "Two Cars Have Dial-In Predictions of 12.00 Seconds and 11.00 Seconds. The 12.00 Second"),
    Line(0.905f, "Car (Left Lane) Will Get A 1.00 Second Head Start On The Tree As Shown Below."),
    Line(1.555f, "On The Track It will Look Like This ... The Red Car In The Left Lane Predicts A Dial-In"),
    Line(1.605f, "of 12.00 Seconds. The Blue Car In The Right Lane Predicts a Dial-In of 11.00 Seconds."),
    Picture("Border", 0.02f, 1.725f, 0.52f, 0.478f),
    Picture("Bracket0", 0.03f, 1.74f, 0.5f, 0.4425f),
    Line(2.205f, "The Slower Red Car Gets A 1.00 Second Head Start."),
    Picture("Border", 0.02f, 2.325f, 0.52f, 0.478f),
    Picture("Bracket1", 0.03f, 2.34f, 0.5f, 0.4425f),
    Line(2.805f, "During The Race, The Faster Car is 'Reeling in' The Slower Car."),
    Picture("Border", 0.02f, 2.925f, 0.52f, 0.478f),
    Picture("Bracket2", 0.03f, 2.94f, 0.5f, 0.4425f),
    Line(3.405f, "Assuming Both Drivers Had Exactly The Same Reaction Times, The Driver Who Runs Closer"),
    Line(3.455f, "To Their Dial-In Without Breaking Out Will Cross The Finish Line First Winning The Race."),
    Picture("Border", 0.02f, 3.575f, 0.52f, 0.478f),
    Picture("Bracket3", 0.03f, 3.59f, 0.5f, 0.4425f),
    Line(4.055f, "In This Case, The Red Car Ran a 12.02 on a 12.00 Second Dial-In and The Blue Car Ran a"),
    Line(4.105f, "11.01 On A 11.00 Second Dial-In Winning The Race By 0.01 Seconds."),
    Heading(4.195f, 0.3f, "Reaction Times and Total Package"),
    Line(4.255f, "In The Above Example, for Simplicity We Assumed Both Drivers Had Identical Reaction"),
    Line(4.305f, "Times. A Driver That Runs Further Off Their Dial-In Can Still Win The Race If Their"),
    Line(4.355f, "Reaction Time Advantage is Enough To Overcome The Time They Ran Above Their Dial-In."),
    Line(4.455f, "Total Package, Also Known as Over/Under Is The Reaction Time + Time Above Dial-In."),
    Line(4.505f, "A Perfect Run is a 0.000 Reaction Plus 0.000 Above Dial for a total of 0.000 Seconds"),
    Line(4.605f, "Example ..."),
    Line(4.655f, "Driver A Has a Reaction Time of 0.050 Seconds and Runs 0.020 Seconds Above Dial-In."),
    Line(4.705f, "Driver B Has a Reaction Time of 0.020 Seconds and Runs 0.040 Seconds Above Dial-In."),
    Line(4.755f, "Driver B Wins The Race Because Their Total Package is 0.060 Beating Driver A's 0.070"),
    Heading(4.845f, 0.41f, "Worst or First Rule (Red Lights and Break Outs)"),
    Line(4.905f, "In The Previous Examples, We Assumed Neither Driver Red Lighted or Broke Out. The Worst"),
    Line(4.955f, "or First Rule Comes Into Play if there is a Foul Start or Breakout. Examples Below ..."),
    Line(5.055f, "If One Driver Red Lights and The Other Breaks Out, The Red Light (First) Loses The Race."),
    Line(5.105f, "If Both Drivers Red Light, The Biggest (Worst) Red Light Loses The Race."),
    Line(5.155f, "If Both Drivers Have Green Lights but Both Break Out, The Biggest (Worst) Loses The Race."),
    Heading(5.255f, 0.165f, "Courtesy Staging", 0.08f),
    Line(5.305f, "The Final Topic In The Bracket Help Section is Courtesy Staging. While Not an Official"),
    Line(5.355f, "Rule, It is Customary With Experienced Racers To Pre-Stage and Wait For Your"),
    Line(5.405f, "Competitor To Pre-Stage Before You Bump Into Full Stage."),
}};

// `DrawTirePressure` draws over this page at fixed places: its number covers the same rectangle as
// "Pressure0", and its gauge starts at the same height, 1.21. Move these pictures and that
// function has to follow. "Pressure1" and "Pressure2" split the rectangle into halves of 0.094,
// the second starting at 0.03 + 0.094 = 0.124. The three "BottomRight" pictures share the right
// edge 0.485, and their lower edges at 1.40, 1.35 and 1.30 meet the middles of the labels "Too
// Cold", "Perfect" and "Too Hot": 1.24 plus half of 0.12 is 1.30.
const Page HeadsUp{"Heads Up", 2.44f, {
    Line(0.045f, "In A Heads Up Race, The Driver That Carefully Builds The Best Car, Reacts Quickest,"),
    Line(0.095f, "Tunes Their Car For Maximum Performance and Makes Perfect Shifts Wins The Race."),
    Heading(0.195f, 0.09f, "Pro Tree"),
    Line(0.255f, "Unlike The Three Sequential Yellow Lights On The Sportsman Tree, A Pro Tree"),
    Line(0.305f, "Immediately Flashes All Three Yellow Lights At The Same Time Then Turns Green."),
    Heading(0.945f, 0.13f, "Tire Pressure"),
    Line(1.005f, "Changing Rear Tire Pressure Can Lower Elapsed Times But Maintaining Traction"),
    Line(1.055f, "Throughout The Run Becomes More Difficult As The Green Tire Temp Band Narrows."),
    Picture("Pressure0", 0.03f, 1.21f, 0.188f, 0.085f),
    Picture("Pressure1", 0.03f, 1.21f, 0.094f, 0.085f),
    Picture("Pressure2", 0.124f, 1.21f, 0.094f, 0.085f),
    Picture("BottomRight", 0.305f, 1.27f, 0.18f, 0.13f),
    Picture("BottomRight", 0.35f, 1.27f, 0.135f, 0.08f),
    Picture("BottomRight", 0.395f, 1.27f, 0.09f, 0.03f),
    Line(1.24f, "Too Hot", 0.495f),
    Line(1.29f, "Perfect", 0.495f),
    Line(1.34f, "Too Cold", 0.495f),
    Heading(1.445f, 0.19f, "Staging A Boosted Car"),
    Line(1.505f, "With A Nitrous Car, You Will Want To Purge The Bottle Pressure Before"),
    Line(1.555f, "And During Pre-Stage To Bleed Down The Pressure To The Green Zone."),
    Line(1.655f, "A Blower Car Will Build Boost Quick Enough That You Will Not Need To Go Full"),
    Line(1.705f, "Throttle Until You Are In The Full Stage Zone."),
    Line(1.805f, "Turbo Cars Build Boost Slowly and Can Be Tricky To Stage. Its Recommended You"),
    Line(1.855f, "Upgrade The Braking System To Dual Rear Calipers To Assist Holding The Car From"),
    Line(1.905f, "Pushing Through The Beams During The Boost Building Process."),
    Line(2.005f, "With A Dual Caliper Braking System, Roll Into Pre-Stage Under Idle. Hold The Brakes"),
    Line(2.055f, "and Throttle Simultaneously To Start Building Boost. Upon Reaching Full Boost, Quickly"),
    Line(2.105f, "Let Up and Re-Engage The Brakes To Bump Into Full Stage While Mainting Full Throttle."),
}};

// This page is not among the help topics; `Header::DrawLicensePage` opens it. The line at 0.185 is
// given the function itself and not its result, so the text is chosen at each drawing. The five
// title pictures stand 0.15 apart. Where a class has two requirements, the lines lie 0.025 above
// and below the picture's top, as 0.54 and 0.59 do around 0.565; a single one shares the picture's
// height, as at 0.415. The requirements are plain text with no value read behind them, so a
// changed rule has to be written here by hand.
const Page License{"Testing", 1.4f, {
    Line(0.045f, "License Upgrades Allow You To Enter Higher Profile Races With Bigger Payouts"),
    Heading(0.125f, 0.1f, "Next Class"),
    Line(0.185f, NextLicence),
    Heading(0.295f, 0.17f, "Class Requirements"),
    Picture("TitleYellow", 0.02f, 0.415f, 0.26f, 0.11328f),
    Line(0.415f, "Full 1/4 Mile Pass of 10.99 or Quicker", 0.3f),
    Picture("TitleOrange", 0.02f, 0.565f, 0.26f, 0.11328f),
    Line(0.54f, "Full 1/4 Mile Pass of 9.99 or Quicker", 0.3f),
    Line(0.59f, "Reaction Time 0.100 Seconds or Less", 0.3f),
    Picture("TitleGreen", 0.02f, 0.715f, 0.26f, 0.11328f),
    Line(0.69f, "Full 1/4 Mile Pass of 8.99 or Quicker", 0.3f),
    Line(0.74f, "Reaction Time 0.050 Seconds or Less", 0.3f),
    Picture("TitleBlue", 0.02f, 0.865f, 0.26f, 0.11328f),
    Line(0.84f, "Full 1/4 Mile Pass of 7.99 or Quicker", 0.3f),
    Line(0.89f, "Trap Speed of 175+ MPH With Safe Stop", 0.3f),
    Picture("TitleSilver", 0.02f, 1.015f, 0.26f, 0.11328f),
    Line(0.99f, "Full 1/4 Mile Pass of 6.99 or Quicker", 0.3f),
    Line(1.04f, "No Wheelie Bars, Trap Speed 200+ MPH", 0.3f),
}};
// clang-format on

}  // namespace kestrune::Help
