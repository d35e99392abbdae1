#pragma once

/// The comic episodes and which of them have been seen.
class CartoonManager {
public:
    static CartoonManager* getInstance();

    void initTable();
    void updateTable();
    void setUpFromDB(bool fromRunCopy);
    void commitDataToDB();
};
