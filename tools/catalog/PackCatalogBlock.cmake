# wiki_pack_catalog_block(BLOCK <file> CATALOG <folder> PACKER <target>
#                         [OPTIONS <packer options>...] [DEPENDS <files>...])
#
# Packs the catalog folder into the block file when the build needs it. The packer lists every
# file it read in <file>.d, so that editing any icon repacks; it removes the old block before it
# reads anything, so after a refused or interrupted pack the block is missing and every later
# build runs the packer again, and fails, until the catalog packs.
function(wiki_pack_catalog_block)
  cmake_parse_arguments(PARSE_ARGV 0 arg "" "BLOCK;CATALOG;PACKER" "OPTIONS;DEPENDS")
  add_custom_command(
    OUTPUT ${arg_BLOCK}
    COMMAND ${arg_PACKER} ${arg_OPTIONS} --depfile ${arg_BLOCK}.d ${arg_CATALOG} ${arg_BLOCK}
    DEPENDS ${arg_PACKER} ${arg_CATALOG}/items.jsonl ${arg_DEPENDS}
    DEPFILE ${arg_BLOCK}.d
    COMMENT "Packing the item data block from ${arg_CATALOG}"
    VERBATIM)
endfunction()
