# Writes the checksum of a precompiled header image beside it (IMAGE.sum),
# which the compiler cache hashes in its place.
file(SHA256 "${IMAGE}" sum)
file(WRITE "${IMAGE}.sum" "${sum}\n")
