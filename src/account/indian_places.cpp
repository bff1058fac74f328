/*
 * Turns the id of a state into its list of cities, from one table fixed at build time. A row holds
 * its cities as a single comma-joined string, and the lookup checks the id, finds the row by
 * position and splits the string. No id is stored in a row, so the order of the rows is what ties
 * an id to a state. Nothing here changes after start-up, so the table can be read in any order and
 * as often as needed.
 */
#include "account/indian_places.h"

#include "platform/fields.h"

namespace velmora {

// A row's position is its id less one, so a row added or moved in the middle gives every later
// state another id; "10" is Goa only while Goa stays tenth. Commas separate the cities, so a name
// can't contain one. Long strings run over several literals that the compiler joins with nothing
// between them: the space that ends "Bihar " belongs to "Bihar Sharif", and a comma lost at the
// end of a literal would fuse two cities. The array's size must follow the number of rows, since
// rows left out would hold null pointers.
const std::array<IndianState, 36> indianStates{{
    {"Andaman n Nicobar", "Andaman n Nicobar"},
    {"Andhra Pradesh",
     "Anantapur,Chittoor,Guntur,Kadapa,Kakinada,Kurnool,Nellore,Ongole,Rajahmundry,Tirupati,Vijayawada,Visakhapatnam"},
    {"Arunachal pradesh", "Itanagar,Pasighat,Tawang"},
    {"Assam", "Barpeta,Bongaigaon,Dhubri,Dibrugarh,Diphu,Goalpara,Golaghat,Guwahati,Hailakandi,Jorhat,Karimganj,"
              "Kokrajhar,Lakhimpur,Nagaon,Nalbari,Sibsagar,Silchar,Tezpur,Tinsukia"},
    {"Bihar", "Arrah,Aurangabad,Begusarai,Bettiah,Bhagalpur,Bihar "
              "Sharif,Buxar,Chapra,Darbhanga,Gaya,Hajipur,Jehanabad,Katihar,Kishanganj,Motihari,Munger,Muzaffarpur,"
              "Patna,Purnia,Saharsa,Sasaram"},
    {"Chandigarh", "Burail,Chandigarh,Daria,Manimajra"},
    {"Chhattisgarh",
     "Ambikapur,Bhilai,Bilaspur,Dhamtari,Durg,Jagdalpur,Kanker,Korba,Mahasamund,Raigarh,Raipur,Rajnandgaon"},
    {"Daman n Diu", "Daman,Diu"},
    {"Delhi", "Delhi,Dwarka,New Delhi,Rohini,Shahdara"},
    {"Goa", "Bicholim,Canacona,Curchorem,Mapusa,Margao,Mormugao,Panaji,Pernem,Ponda,Quepem,Sanguem,Sanquelim,Valpoi,"
            "Vasco da Gama"},
    {"Gujarat", "Ahmedabad,Amreli,Anand,Bharuch,Bhavnagar,Bhuj,Botad,Dahod,Gandhidham,Gandhinagar,Godhra,Jamnagar,"
                "Junagadh,Mehsana,Morbi,Nadiad,Navsari,Palanpur,Patan,Porbandar,Rajkot,Surat,Vadodara,Valsad"},
    {"Haryana", "Ambala,Bahadurgarh,Bhiwani,Charkhi "
                "Dadri,Faridabad,Fatehabad,Gurgaon,Hansi,Hisar,Jagadhri,Jind,Kaithal,Karnal,Kurukshetra,Narnaul,"
                "Narwana,Palwal,Panchkula,Panipat,Rewari,Rohtak,Sirsa,Sonipat,Thanesar,Tohana,Yamunanagar"},
    {"Himachal Pradesh",
     "Bilaspur,Chamba,Dalhousie,Dharamshala,Hamirpur,Kangra,Kullu,Manali,Mandi,Nahan,Palampur,Shimla,Solan,Una"},
    {"Jammu n Kashmir", "Anantnag,Baramulla,Doda,Jammu,Kathua,Kupwara,Poonch,Rajouri,Sopore,Srinagar,Udhampur"},
    {"Jharkhand", "Bokaro,Chaibasa,Chatra,Deoghar,Dhanbad,Dumka,Giridih,Godda,Gumla,Hazaribagh,Jamshedpur,Lohardaga,"
                  "Medininagar,Pakur,Ramgarh,Ranchi"},
    {"Karnataka",
     "Bagalkot,Ballari,Belagavi,Bengaluru,Bidar,Chikkamagaluru,Chitradurga,Davanagere,Dharwad,Gadag,Hassan,Haveri,"
     "Hubballi,Kalaburagi,Karwar,Kolar,Madikeri,Mandya,Mangaluru,Mysuru,Raichur,Shivamogga,Tumakuru,Udupi"},
    {"Kerala", "Alappuzha,Kannur,Kochi,Kollam,Kottayam,Kozhikode,Malappuram,Palakkad,Thiruvananthapuram,Thrissur"},
    {"Lakshadweep", "Kavaratti"},
    {"Madhya Pradesh",
     "Balaghat,Betul,Bhind,Bhopal,Burhanpur,Chhatarpur,Chhindwara,Damoh,Datia,Dewas,Dhar,Guna,Gwalior,Harda,"
     "Hoshangabad,Indore,Itarsi,Jabalpur,Katni,Khandwa,Khargone,Mandla,Mandsaur,Morena,Nagda,Neemuch,Panna,Pithampur,"
     "Raisen,Rajgarh,Ratlam,Rewa,Sagar,Satna,Sehore,Seoni,Shahdol,Shajapur,Shivpuri,Singrauli,Ujjain"},
    {"Maharashtra",
     "Ahmednagar,Akola,Amravati,Aurangabad,Baramati,Beed,Bhandara,Bhiwandi,Buldhana,Chandrapur,Dhule,Gondia,Hingoli,"
     "Ichalkaranji,Jalgaon,Jalna,Kalyan,Kolhapur,Latur,Malegaon,Mumbai,Nagpur,Nanded,Nandurbar,Nashik,Navi "
     "Mumbai,Osmanabad,Palghar,Panvel,Parbhani,Pune,Ratnagiri,Sangli,Satara,Solapur,Thane,Wardha,Washim,Yavatmal"},
    {"Manipur", "Bishnupur,Imphal,Thoubal"},
    {"Meghalaya", "Shillong"},
    {"Mizoram", "Aizawl,Champhai,Kolasib,Lawngtlai,Lunglei,Mamit,Serchhip"},
    {"Nagaland", "Dimapur,Kiphire,Kohima,Mokokchung,Mon,Tuensang,Wokha"},
    {"Nagar Haveli", "Naroli,Silvassa"},
    {"Orissa",
     "Angul,Balangir,Balasore,Baripada,Berhampur,Bhadrak,Bhawanipatna,Bhubaneswar,Cuttack,Dhenkanal,Jajpur,Jeypore,"
     "Jharsuguda,Kendrapara,Keonjhar,Koraput,Paradip,Phulbani,Puri,Rayagada,Rourkela,Sambalpur,Sundargarh"},
    {"Pondicherry", "Karaikal,Mahe,Pondicherry,Yanam"},
    {"Punjab", "Abohar,Amritsar,Barnala,Bathinda,Faridkot,Fazilka,Firozpur,Gurdaspur,Hoshiarpur,Jalandhar,Kapurthala,"
               "Khanna,Ludhiana,Malerkotla,Mansa,Moga,Mohali,Muktsar,Pathankot,Patiala,Sangrur"},
    {"Rajasthan", "Ajmer,Alwar,Banswara,Baran,Barmer,Beawar,Bharatpur,Bhilwara,Bikaner,Bundi,Chittorgarh,Churu,Dausa,"
                  "Dholpur,Dungarpur,Hanumangarh,Jaipur,Jaisalmer,Jalore,Jhalawar,Jhunjhunu,Jodhpur,Karauli,Kishangarh,"
                  "Kota,Nagaur,Pali,Rajsamand,Sawai Madhopur,Sikar,Sirohi,Sri Ganganagar,Tonk,Udaipur"},
    {"Sikkim", "Gangtok"},
    {"Tamil Nadu",
     "Chennai,Coimbatore,Cuddalore,Dindigul,Erode,Hosur,Kanchipuram,Karaikudi,Karur,Kumbakonam,Madurai,Nagapattinam,"
     "Nagercoil,Namakkal,Ooty,Pollachi,Pudukkottai,Rajapalayam,Ramanathapuram,Salem,Sivakasi,Thanjavur,Theni,"
     "Thoothukudi,Tiruchirappalli,Tirunelveli,Tiruppur,Tiruvannamalai,Vellore,Viluppuram,Virudhunagar"},
    {"Telangana", "Adilabad,Hyderabad,Karimnagar,Khammam,Mahbubnagar,Nalgonda,Nizamabad,Warangal"},
    {"Tripura", "Agartala,Udaipur"},
    {"Uttar Pradesh",
     "Agra,Aligarh,Allahabad,Amroha,Ayodhya,Azamgarh,Bahraich,Ballia,Banda,Barabanki,Bareilly,Basti,Bijnor,Budaun,"
     "Bulandshahr,Deoria,Etah,Etawah,Farrukhabad,Fatehpur,Firozabad,Ghaziabad,Ghazipur,Gonda,Gorakhpur,Hapur,Hardoi,"
     "Jaunpur,Jhansi,Kanpur,Lakhimpur,Lalitpur,Lucknow,Mainpuri,Mathura,Mau,Meerut,Mirzapur,Moradabad,Muzaffarnagar,"
     "Noida,Orai,Pilibhit,Rae Bareli,Rampur,Saharanpur,Shahjahanpur,Sitapur,Sultanpur,Varanasi"},
    {"Uttaranchal",
     "Almora,Dehradun,Haldwani,Haridwar,Kashipur,Mussoorie,Nainital,Pithoragarh,Rishikesh,Roorkee,Rudrapur,Srinagar"},
    {"West Bengal", "Asansol,Bardhaman,Darjeeling,Durgapur,Haldia,Howrah,Jalpaiguri,Kharagpur,Kolkata,Krishnanagar,"
                    "Malda,Medinipur,Siliguri"},
}};

// Some city names stand under two states, such as Aurangabad under Bihar and Maharashtra or
// Udaipur under Rajasthan and Tripura, so a city can't be traced back to its state by name alone.
// The id is needed to know which one is meant.
QStringList citiesOfState(const QString& id) {
    // Text that fails this test ends here with an empty list, so the conversion below isn't asked
    // to make sense of it.
    if (!isWholeNumber(id))
        return {};
    // Ids count from 1 and rows from 0: "3" gives index 2, Arunachal pradesh. Digits too many for
    // an int make toInt return 0, which becomes -1 and is turned away by the range check.
    const int index = id.toInt() - 1;
    // Both ends matter, because operator[] on the array does no check of its own. "0" gives -1 and
    // "37" gives 36, and both return no cities, while "36" gives 35, the last row. The cast keeps
    // the comparison between signed numbers.
    if (index < 0 || index >= int(indianStates.size()))
        return {};
    // The split keeps the table's order and makes a new list for the caller. Id "3" gives
    // Itanagar, Pasighat and Tawang; id "18" has no comma in its string and gives a list with the
    // one entry Kavaratti.
    return QString(indianStates[index].cities).split(',');
}

} // namespace velmora
