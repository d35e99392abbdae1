#pragma once

/// Told when the bag screen that it opened has closed.
class BagRootLayerListener {
public:
    virtual void closeBagCallback() = 0;

protected:
    ~BagRootLayerListener() = default;
};

/// Told when the pet screen that it opened has closed.
class PetRootLayerListener {
public:
    virtual void closePetRootCallback() = 0;

protected:
    ~PetRootLayerListener() = default;
};
