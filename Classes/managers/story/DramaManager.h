#pragma once

/// The story pages and which of them have been found.
class DramaManager {
public:
    static DramaManager* getInstance();

    void initTable();
    /// Copies the run's pages over the permanent ones.
    void saveTemp();
};
